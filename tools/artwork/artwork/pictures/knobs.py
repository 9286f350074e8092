"""Knobs, trimmers and toggle switches. Only the parts turn: the light stays where it is."""

from functools import partial

import numpy as np

from ..parts import dials, palette
from ..render.canvas import Rect
from ..render.shapes import Shape, box, circle, length, polar, polygon, ring, rod, smoothstep
from ..render.stage import Stage, chamfer, dome, fillet

SWITCH_SIZE = (29.7, 36.9)  # as the panels show it
LEVER = palette.CHROME.but(roughness=0.06, metal=0.5)
GRIP = palette.BLACK_PLASTIC.but(colour=0x161618, gloss=0.055, roughness=0.07)


def _fluted(radius, depth, flutes, angle):
    def distance(x, y):
        bearing = np.arctan2(x, -y) - np.float32(np.radians(angle))
        return length(x, y) - radius + depth * np.abs(np.sin(bearing * flutes / 2)) ** 1.3

    return Shape(distance, circle(radius).bounds)


def _knob(size, flutes, cap, picture):
    """A moulded skirt and a fluted grip, capped with turned aluminium."""
    r = size.radius
    skirt = picture.centred_canvas()
    stage = Stage(skirt)
    stage.face(circle(r), palette.STEEL, chamfer(0.05 * r))
    stage.face(circle(0.955 * r), palette.BLACK_PLASTIC, fillet(1.5, 0.4), relief=lambda x, y: -0.22 * length(x, y))
    stage.dim(stage.cast(circle(0.78 * r), 0.25 * r), 0.14 * r, 0.75)

    top = picture.centred_canvas()
    stage = Stage(top)
    stage.haze(circle(0.62 * r), palette.GAP, 1)
    stage.face(circle(0.6 * r), palette.CHROME, chamfer(0.07 * r, 0.46))
    stage.face(circle(0.55 * r), cap, relief=dome(20 * r))

    line_width = 1.75 + 0.007 * r
    for frame in range(picture.frames):
        angle = dials.pointer_angle(frame / (picture.frames - 1))
        stage = Stage(skirt.copy())
        grip = _fluted(0.8 * r, 0.055 * r, flutes, angle)
        stage.dim(grip, 0.04 * r, 0.9)
        stage.face(grip, GRIP, fillet(0.2 * r, 0.8))
        stage.fill(rod(polar(0.6 * r, angle), polar(0.91 * r, angle), line_width), 0xF6F1E2)
        stage.canvas.add(top)
        groove = rod(polar(0.16 * r, angle), polar(0.55 * r, angle), line_width)
        stage.fill(groove.moved(0.3, 0.7), 0xFFFFFF, 0.5)
        stage.fill(groove, palette.INK)
        yield stage.canvas


def _trimmer(picture):
    """A slotted screw in a collar, with a dab of paint on the end of the slot that points."""
    r = dials.TRIMMER.radius
    for frame in range(picture.frames):
        angle = dials.pointer_angle(frame / (picture.frames - 1))
        stage = Stage(picture.centred_canvas())
        stage.face(circle(r + 1), palette.DARK_STEEL, fillet(2.5))
        stage.fill(circle(r - 1.5), palette.GAP)
        head = circle(r - 2.5)
        stage.face(head, palette.BRASS.but(metal=0.6), fillet(2, 0.6), relief=dome(45))
        cut = box(Rect.around(0, 0, 3.6, 2 * r)).turned(angle)
        stage.fill(head & cut.moved(0.4, 0.8), 0xFFF4D8, 0.6)
        stage.fill(head & cut, 0x1A1208)
        stage.fill(rod(polar(6.5, angle), polar(r - 1.5, angle), 1.9), 0xFFFFFF)
        yield stage.canvas


def _trimmer_at_zero(picture):
    """Dulls a trimmer that is turned off."""
    stage = Stage(picture.centred_canvas())
    stage.fill(circle(dials.TRIMMER.radius - 1.5), 0x16181B, 0.45)
    yield stage.canvas


def _toggle_switch(picture):
    """A bat lever in a hexagon nut: down, then up."""
    for direction in (1, -1):
        stage = Stage(picture.centred_canvas(*SWITCH_SIZE))
        nut = polygon([polar(12.6, 30 + 60 * corner) for corner in range(6)], 1)
        stage.face(nut, palette.DARK_STEEL.but(colour=0x4C4D50), chamfer(1.6))
        stage.face(ring(5.5, 9), palette.DARK_STEEL, fillet(1.7))
        stage.fill(circle(5.8), palette.GAP)

        tip = 11.5 * direction
        stem = rod((0, 0), (0, tip), 3.3)
        lever = Shape(lambda x, y: stem.distance(x, y) - 2.5 * smoothstep(0, 1.1, y / tip), stem.bounds.grown(2.5))
        stage.dim(stage.cast(lever, 7), 3, 0.8)
        stage.fill(lever.grown(0.6), palette.GAP, 0.7)
        stage.face(lever, LEVER, fillet(4.6))
        stage.face(circle(5.6, (0, tip)), LEVER, fillet(5.6, 0.7))
        yield stage.canvas


_large_knob = partial(_knob, dials.LARGE, 24, palette.TURNED)
_small_knob = partial(_knob, dials.SMALL, 16, palette.TURNED)
_effect_knob = partial(_knob, dials.SMALL, 16, palette.CHAMPAGNE)

PAINTERS = {
    "V563_KNBIG_IN": _large_knob,
    "V563_KNBIG_OUT": _large_knob,
    "V563_KNsml_LO": _small_knob,
    "V563_KNsml_HI": _small_knob,
    "V563_KNsmlFX1": _effect_knob,
    "V563_KNsmlFX2": _effect_knob,
    "V563_KNsmlFX3": _effect_knob,
    "V563_KNsmlFX4": _effect_knob,
    "V563_KNsml_SCREW": _trimmer,
    "V563_KNsml_SCREW_OVERLAP": _trimmer_at_zero,
    "V563_SWITCH": _toggle_switch,
    "V563_SWITCH_FX": _toggle_switch,
}
