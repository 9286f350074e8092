"""A reel with three windows, about the origin. A third of a turn brings it back to the same picture."""

from typing import NamedTuple

import numpy as np

from ..render import textures
from ..render.drawing import BOLD, Drawing
from ..render.light import Material, across_rings
from ..render.shapes import Shape, circle, length, polar, ring, rod
from ..render.stage import chamfer, dome, fillet
from . import hardware, palette

RADIUS = 280
WINDOWS = 3

# Heights above the deck
LOWER_FLANGE, TAPE_BOTTOM, TAPE_TOP, UPPER_FLANGE = 19, 20, 46, 51
FLANGE_THICKNESS = 3.5


class Formula(NamedTuple):
    name: str
    anodising: int
    oxide: int
    ink: int


AMBER_456 = Formula("456", 0xD8963E, 0x562A12, 0x2A1604)
BLUE_900 = Formula("900", 0x3C74BC, 0x28304A, 0xEEF2F6)


def flange(angle):
    """Each window is a sector of a ring, with round corners."""
    inner, outer, half_angle, corner = 112, 248, np.radians(33), 24
    cos, sin = float(np.cos(half_angle)), float(np.sin(half_angle))

    def window(x, y):
        radial = np.abs(length(x, y) - (inner + outer) / 2) - (outer - inner) / 2 + corner
        sideways = np.abs(x) * cos + y * sin + corner
        outside = length(np.maximum(radial, 0), np.maximum(sideways, 0))
        return outside + np.minimum(np.maximum(radial, sideways), 0) - corner

    return circle(RADIUS) - Shape(window, circle(outer).bounds).repeated(WINDOWS, angle)


def _anodised(formula):
    return palette.TURNED.but(colour=formula.anodising, metal=0.97, gloss=0.04, texture=textures.turned(0.12, 1.1))


def lower_flange(stage, formula, angle):
    outline, metal = flange(angle), _anodised(formula)
    stage.solid(outline, metal, LOWER_FLANGE - FLANGE_THICKNESS, LOWER_FLANGE, chamfer(2.5), metal.but(grain=None))
    stage.dim(stage.cast(circle(RADIUS - 22), 20), 30, 0.62, LOWER_FLANGE)


def tape_pack(stage, formula, radius):
    edges = Material(formula.oxide, metal=0.85, gloss=0.012, roughness=0.05, grain=across_rings, smear=0.6,
                     texture=textures.turned(0.42, 1.6))
    stage.dim(circle(radius + 8), 16, 0.7, LOWER_FLANGE)
    stage.solid(circle(radius), edges, TAPE_BOTTOM - 2, TAPE_TOP, fillet(1.5, 0.5), palette.TAPE)


def upper_flange(stage, formula, angle):
    outline, metal = flange(angle), _anodised(formula)
    stage.dim(stage.cast(outline, 16), 9, 0.62, TAPE_TOP - 3)
    stage.wall(outline, metal.but(grain=None, texture=None), UPPER_FLANGE - FLANGE_THICKNESS, UPPER_FLANGE)
    stage.face(outline, metal.but(colour=0xF2E8D8, metal=0.8, grain=None, texture=None), chamfer(3, 0.42), UPPER_FLANGE)
    stage.face(outline.grown(-2), metal, z=UPPER_FLANGE, relief=dome(3800))

    lettering = Drawing().arc((0, 0), 264, 0, 360, 1.2)
    for spoke in range(WINDOWS):
        bearing = angle + (spoke + 0.5) * 360 / WINDOWS
        lettering.text(formula.name, polar(207, bearing), 44, font=BOLD, tracking=0.04, angle=bearing + 180)
        lettering.text("ZEL", polar(166, bearing), 21, tracking=0.3, angle=bearing + 180)
        hardware.screw(stage, *polar(98, bearing), 7, UPPER_FLANGE, angle=bearing)
    stage.print(lettering, formula.ink, 0.8, UPPER_FLANGE)


def hub(stage, angle, base=UPPER_FLANGE):
    """The clamp that holds a reel on its spindle."""
    collar, grip = base + 7, base + 24
    stage.dim(stage.cast(circle(80), 8), 8, 0.6, base)
    stage.solid(circle(78), palette.DARK_TURNED, base, collar, chamfer(3), palette.BLACK_PLASTIC)
    stage.solid(rod((0, -50), (0, -68), 7).repeated(WINDOWS, angle), palette.STEEL, collar, collar + 5)
    stage.dim(stage.cast(circle(52), 18), 12, 0.6, collar)

    knurled = circle(52) - circle(4.6, (0, -54)).repeated(7 * WINDOWS, angle)
    stage.solid(knurled, palette.BLACK_PLASTIC, collar, grip, fillet(4, 0.7))
    stage.face(circle(41), palette.TURNED, chamfer(2.5), grip)
    stage.face(ring(7, 10), palette.DARK_STEEL, chamfer(1.5, -0.5), grip)
