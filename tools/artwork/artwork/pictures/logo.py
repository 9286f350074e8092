"""The logo: a reel in a ring that carries the maker's name."""

from ..parts import palette, reel
from ..render.canvas import Rect
from ..render.drawing import BOLD, Drawing
from ..render.shapes import circle, polar, ring
from ..render.stage import Stage, chamfer

RADIUS = 400
LETTERING_RADIUS = 342


def _around(text, letter_pitch, is_below):
    """Lettering along the ring, which reads from left to right at the top and at the bottom."""
    drawing = Drawing()
    for index, letter in enumerate(text):
        offset = (index - (len(text) - 1) / 2) * letter_pitch
        bearing, tilt = (180 - offset, -offset) if is_below else (offset, offset)
        if letter != " ":
            drawing.text(letter, polar(LETTERING_RADIUS, bearing), 68, font=BOLD, angle=tilt)
    return drawing


def _logo(picture):
    stage = Stage(picture.canvas(Rect.around(0, 0, 2 * RADIUS + 4, 2 * RADIUS + 4)))
    stage.face(circle(RADIUS), palette.TURNED, chamfer(6))
    stage.face(circle(RADIUS - 13), palette.DARK_TURNED, chamfer(3, -0.5))
    stage.fill(circle(reel.RADIUS + 14), palette.GAP)
    stage.face(ring(reel.RADIUS + 10, reel.RADIUS + 18), palette.TURNED, chamfer(2))
    stage.print(_around("BRENVIK", 12.5, is_below=False), palette.IVORY)
    stage.print(_around("QUENMOR", 12.5, is_below=True), palette.IVORY)
    stage.print(Drawing().dot((-LETTERING_RADIUS, 0), 11).dot((LETTERING_RADIUS, 0), 11), palette.AMBER)

    reel.tape_pack(stage, reel.AMBER_456, 205)
    reel.upper_flange(stage, reel.AMBER_456._replace(name="V563"), 0)
    reel.hub(stage, 0)
    yield stage.canvas


PAINTERS = {"logo": _logo}
