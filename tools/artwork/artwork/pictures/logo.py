"""The logo: a reel whose loose end makes it a Q."""

from ..parts import palette, reel
from ..render.canvas import Rect
from ..render.shapes import polygon
from ..render.stage import Stage, chamfer


def _logo(picture):
    stage = Stage(picture.canvas(Rect.around(0, 0, 620, 620)))
    stage.face(polygon([(130, 160), (175, 120), (296, 262), (244, 290)], 4), palette.BRUSHED, chamfer(4))
    reel.tape_pack(stage, reel.AMBER_456, 205)
    reel.upper_flange(stage, reel.AMBER_456._replace(name="V563"), 0)
    reel.hub(stage, 0)
    yield stage.canvas


PAINTERS = {"logo": _logo}
