"""The strips along the top and the bottom of the window."""

from ..parts import hardware, palette
from ..render.canvas import Rect
from ..render.shapes import box
from ..render.stage import Stage, fillet


def _top_strip(picture):
    stage = Stage(picture.canvas())
    stage.fill(box(stage.canvas.area.grown(2)), palette.GAP)
    strip = box(Rect(-10, -10, picture.width + 20, picture.height + 10))
    enamel = palette.BLACK_ENAMEL.but(colour=0x111214, gloss=0.008)
    stage.face(strip, enamel, fillet(3), relief=lambda x, y: -y * y / 300)
    yield stage.canvas


def _bottom_strip(picture):
    stage = Stage(picture.canvas())
    stage.fill(box(stage.canvas.area.grown(2)), palette.GAP)
    hardware.wood_rail(stage, 0)
    yield stage.canvas


PAINTERS = {"_V563_background_lowfx": _top_strip, "_V563_background_main_woodbar": _bottom_strip}
