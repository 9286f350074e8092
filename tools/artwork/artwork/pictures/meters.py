"""The level meters, measured from a meter's top left corner."""

from functools import partial

import numpy as np

from ..parts import dials, hardware, palette
from ..render import textures
from ..render.canvas import Rect
from ..render.drawing import Drawing
from ..render.light import Material, linear
from ..render.shapes import box, circle, polar, polygon, rod, smoothstep
from ..render.stage import Stage, chamfer, dome, fillet

BOUNDS = Rect(0, 0, 404, 203)
NEEDLE_AREA = Rect(0.17 * BOUNDS.width, 0.3 * BOUNDS.height, 0.7 * BOUNDS.width, 0.58 * BOUNDS.height)
READOUT_X = (74.7, 317)

CARD = Rect.between(17, 15, 387, 181)
WINDOW = box(CARD, 7)
PIVOT = (202, 252)
SHROUD = circle(160, (202, 321)) & WINDOW  # hides the movement, and the end of the needles' pictures
SWING = 80  # degrees
SCALE_RADIUS = 176
NEEDLE_LENGTH = 189

RED_FROM_DB = -3  # where the readouts turn red
NUMERALS_DB = (-60, -30, -20, -15, -10, -6, -3, 0)
TICKS_DB = (-60, -40, -35, -30, -25, *range(-20, 1))


def _angle(position):
    return SWING * (position - 0.5)


def _angle_of_level(db):
    """The meter's needle law."""
    return _angle(((db + 60) / 60) ** 3.1)


def _backlight(x, y):
    """Two bulbs under the bottom edge of the card."""
    bulbs = sum(np.exp(-((x - at) / 88) ** 2 - ((y - 78) / 112) ** 2) for at in (-92, 92))
    edges = smoothstep(215, 120, np.abs(x)) * smoothstep(-125, -30, y)
    paper = 1 + 0.02 * textures.noise(x / 1.3, y / 1.3)
    return (linear(0xFFA846) * (0.17 + 0.33 * edges) + linear(0xFFD898) * 1.1 * bulbs) * paper


def _print_scale(stage, channel, red_ink):
    black, red = Drawing(), Drawing()
    black.arc(PIVOT, SCALE_RADIUS, _angle(0), _angle_of_level(RED_FROM_DB), 2.2)
    red.arc(PIVOT, SCALE_RADIUS - 2.4, _angle_of_level(RED_FROM_DB), _angle(1), 7)
    for db in TICKS_DB:
        ink, angle = red if db >= RED_FROM_DB else black, _angle_of_level(db)
        if db in NUMERALS_DB:
            ink.tick(PIVOT, SCALE_RADIUS - 1.1, SCALE_RADIUS + 17, angle, 2.6)
            ink.text(dials.signed(db), polar(SCALE_RADIUS + 31, angle, PIVOT), 19, tracking=-0.02, stretch=0.86)
        else:
            ink.tick(PIVOT, SCALE_RADIUS, SCALE_RADIUS + 9.5, angle, 1.6)

    black.text("dB", (PIVOT[0], 115), 29, tracking=0.02)
    black.text(channel, (PIVOT[0], 143), 15, tracking=0.18)
    stage.print(black, palette.INK, 0.92)
    stage.print(red, red_ink, 0.95)


def window(stage, channel, is_lit):
    """All that lies behind the glass, and the glass."""
    card = Material(0x302A20, glow=_backlight) if is_lit else Material(0x7A715C, texture=textures.stippled(0.03))
    stage.face(WINDOW, card)
    _print_scale(stage, channel, 0xB81E12 if is_lit else 0x701A12)
    stage.haze(WINDOW & SHROUD.grown(2), 0x40200A, 4, 0.3)
    stage.face(SHROUD, palette.BLACK_PLASTIC, fillet(3, 0.6))
    stage.face(circle(5.5, (PIVOT[0], 172)), palette.DARK_STEEL, fillet(2), relief=dome(14))
    stage.fill(rod((PIVOT[0] - 4.5, 173.5), (PIVOT[0] + 4.5, 170.5), 0.8), palette.GAP)
    stage.recess(WINDOW, 15, 0.55)
    stage.recess(WINDOW, 4, 0.5)

    for reach, opacity in ((265, 0.06), (140, 0.05)):
        glare = polygon([(0, 0), (reach, 0), (reach - 110, 200), (0, 200)])
        stage.haze(WINDOW & glare, 0xFFFFFF, 1.2, opacity)


def bezel(stage):
    outline = box(BOUNDS.grown(-2), 11)
    stage.shadow(outline, 14, 0.7)
    stage.face(outline, palette.BLACK_PLASTIC.but(colour=0x161618), fillet(5, 0.8))
    stage.face(WINDOW.grown(3), palette.STEEL, chamfer(4, -0.5))
    for text, x, colour in zip(("IN", "OUT"), READOUT_X, (palette.IVORY, 0xF06A50)):
        hardware.legend(stage, text, (x, 191.5), 14.5, colour, tracking=0.12)


def _needle(colour, picture):
    for frame in range(picture.frames):
        angle = _angle(frame / (picture.frames - 1))
        stage = Stage(picture.canvas(NEEDLE_AREA))
        needle = Drawing().polygon([polar(2.7, angle - 90, PIVOT), polar(NEEDLE_LENGTH, angle - 0.33, PIVOT),
                                    polar(NEEDLE_LENGTH, angle + 0.33, PIVOT), polar(2.7, angle + 90, PIVOT)])
        stage.at(3, 5).print(needle, 0x3A1C04, 0.33, blur=1.8)
        stage.print(needle, colour)
        stage.erase(SHROUD)
        yield stage.canvas


def _overload(colour, reach, opacity, picture):
    """Red light that comes in from the edges of the card."""
    stage = Stage(picture.canvas(BOUNDS))
    stage.fill(WINDOW - SHROUD, colour, opacity)
    stage.erase(box(CARD.grown(-0.7 * reach), 40), reach)
    yield stage.canvas


_overload_wash = partial(_overload, 0xFF6410, 75, 0.34)
_overload_rim = partial(_overload, 0xE8200A, 17, 0.6)

PAINTERS = {
    "V563_VU_needle_BLK": partial(_needle, 0x0E0C0A),
    "V563_VU_needle_RED": partial(_needle, 0xD0180C),
    "V563_VU_overload_L_mid": _overload_wash,
    "V563_VU_overload_R_mid": _overload_wash,
    "V563_VU_overload_L_high": _overload_rim,
    "V563_VU_overload_R_high": _overload_rim,
}
