"""The parts from which every model is built. Everything here speaks game coordinates."""
