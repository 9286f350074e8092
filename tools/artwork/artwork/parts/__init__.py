"""The materials, measurements and hardware that several pictures share."""
