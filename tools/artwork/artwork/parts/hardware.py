"""Screws, plates, woodwork and the like."""

from functools import reduce

from ..render import textures
from ..render.canvas import Rect
from ..render.drawing import Drawing
from ..render.shapes import box, circle, rod
from ..render.stage import chamfer, dome, fillet
from . import palette

MACHINE_WIDTH = 1568
CHEEK_WIDTH = 60
INSIDE_LEFT, INSIDE_RIGHT = CHEEK_WIDTH + 2, MACHINE_WIDTH - CHEEK_WIDTH - 2
WOOD_RAIL_HEIGHT = 40


def screw(stage, x, y, radius=7, z=0, material=palette.ZINC, angle=None):
    """A countersunk cross-head. Unless told, each stops at an angle of its own."""
    stage = stage.at(x, y)
    stage.face(circle(radius + 1.8), palette.DARK_STEEL.but(colour=0x3A3B3E), chamfer(2, -0.6), z)
    stage.fill(circle(radius + 0.5), palette.GAP, z=z)
    stage.face(circle(radius), material, fillet(1.5, 0.5), z, dome(3.6 * radius))
    cross = rod((0, 0), (0, -0.56 * radius), 0.15 * radius).repeated(4, 37 * x + 71 * y if angle is None else angle)
    stage.fill(cross.moved(0.3, 0.6), 0xFFFFFF, 0.45, z)
    stage.fill(cross, 0x0C0C0D, z=z)


def plate(stage, rect, material, screws=()):
    """A front plate. It bows a little, as real ones do, so the light drifts across it."""
    outline = box(rect, 3)
    stage.face(outline, material, fillet(3, 0.8), relief=lambda x, y: -(x * x / 3000 + y * y / (4.5 * rect.height)))
    stage.recess(outline.grown(-2.5), 5, 0.14)
    for x, y in screws:
        screw(stage, x, y)


def corners(rect, inset=19):
    inner = rect.grown(-inset)
    return [(x, y) for y in (inner.y, inner.bottom) for x in (inner.x, inner.right)]


def slot(stage, start, end, radius, z=0):
    shape = rod(start, end, radius)
    stage.face(shape.grown(1.4), palette.DARK_STEEL, chamfer(2, -0.55), z)
    stage.fill(shape, palette.GAP, z=z)


def cheeks(stage, height, grain_offset):
    """The walnut sides. `grain_offset` is how far down the machine the panel starts, so that the grain runs on."""
    for side, x in enumerate((0, MACHINE_WIDTH - CHEEK_WIDTH)):
        board = box(Rect(x, -100, CHEEK_WIDTH, height + 200))
        along, across = grain_offset + height / 2, 40 + 310 * side
        walnut = palette.UPRIGHT_WALNUT.but(texture=lambda x, y: textures.wood(y + along, x + across))
        stage.shadow(board.grown(2), 38, 0.55)
        stage.face(board, walnut, fillet(13, 0.8),
                   relief=lambda x, y: -x * x / 300 + 0.2 * y)


def wood_rail(stage, top):
    """The walnut rail along the bottom of the machine."""
    board = box(Rect(0, top, MACHINE_WIDTH, WOOD_RAIL_HEIGHT), 3)
    stage.face(board, palette.LEVEL_WALNUT, fillet(8, 0.75), relief=lambda x, y: -y * y / 260)


def legend(stage, text, at, size=19, colour=palette.IVORY, **style):
    stage.print(Drawing().text(text, at, size, **style), colour)


def heading(stage, text, at, half_width):
    """A section's name, between two rules."""
    x, y = at
    drawing = Drawing().text(text, at, 20, tracking=0.14)
    gap = drawing.bounds.width / 2 + 11
    stage.print(drawing, palette.AMBER)
    rule(stage, x - half_width, x - gap, y)
    rule(stage, x + gap, x + half_width, y)


def rule(stage, left, right, y):
    """On an odd y, where it fills exactly one row of pixels at the editor's default size."""
    y = y // 2 * 2 + 1
    stage.print(Drawing().line([(left, y), (right, y)], 2), palette.AMBER, 0.55)


def key_surround(stage, caps):
    """A raised moulding around a group of key caps."""
    outline = box(reduce(Rect.joined, caps).grown(9), 13)
    stage.shadow(outline, 13, 0.7)
    stage.face(outline, palette.STEEL.but(colour=0xA0A1A3), chamfer(2))
    stage.face(outline.grown(-2), palette.BLACK_PLASTIC, fillet(2, 0.5))
    for cap in caps:
        stage.fill(box(cap.grown(2), 8), palette.GAP)
