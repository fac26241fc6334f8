"""The furniture kit. Pieces face +z and stand on y = 0; what hangs has its back on z = 0."""
