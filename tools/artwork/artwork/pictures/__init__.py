"""A painter takes a picture's format and yields a canvas for each of its frames."""

from . import deck, icons, keys, knobs, lamps, logo, lower_bar, main_panel, meters, reels, trim

PAINTERS = {
    name: painter
    for module in (reels, deck, main_panel, lower_bar, trim, knobs, meters, keys, lamps, icons, logo)
    for name, painter in module.PAINTERS.items()
}
