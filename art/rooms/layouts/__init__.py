"""One module a room, each with a `layout()` that returns it."""
