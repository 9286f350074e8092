"""The small round lamps that switch a section on and off."""

from functools import partial

import numpy as np

from ..parts import palette
from ..render.canvas import Rect
from ..render.light import Material, linear
from ..render.shapes import circle, ring
from ..render.stage import Stage, fillet

LENS_RADIUS = 9.5
WIDE_LAMP_X = 20  # from the left end of its picture

# Colour and brightness
RED, GREEN, ORANGE, DARK = (0xFF1404, 0.42), (0x28E838, 1), (0xFF7C08, 1), (0x000000, 0)


def _lamp(stage, colour, brightness):
    """All of its light stays on its own collar, so that one colour can be drawn over another."""
    def glow(x, y):
        core = np.exp(-(x * x + (y - 0.8) ** 2) / 26)
        return brightness * (linear(colour) * (0.16 + 2.6 * core) + 0.55 * brightness * core**2)

    stage.face(circle(15.5), palette.BLACK_PLASTIC, fillet(2))
    stage.face(ring(LENS_RADIUS, 13.6), palette.CHROME.but(roughness=0.05), fillet(2.1, 0.75))
    lens = Material(0x24201C, gloss=0.05, roughness=0.02, glow=glow)
    stage.face(circle(LENS_RADIUS), lens, fillet(LENS_RADIUS, 0.85))
    stage.haze(circle(9), colour, 6.5, 0.3 * brightness)


def _lamps(x, looks, picture):
    for look in looks:
        canvas = picture.canvas(Rect(-x, -picture.height / 2, picture.width, picture.height))
        _lamp(Stage(canvas), *look)
        yield canvas


PAINTERS = {
    "V563_LED_L_BTN": partial(_lamps, 60, [RED, GREEN]),
    "V563_LED_BTN_orange": partial(_lamps, 60, [ORANGE]),
    "V563_LED_L_BTN_OFF": partial(_lamps, 60, [DARK]),
    "V563_LED_M_BTN": partial(_lamps, WIDE_LAMP_X, [RED, GREEN]),
    "V563_LED_M_BTN_OFF": partial(_lamps, WIDE_LAMP_X, [DARK]),
}
