"""A small renderer for machined parts. It knows nothing of the tape machine."""
