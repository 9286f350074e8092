"""Draws the pictures of the plug-in. See README.md in the folder above."""
