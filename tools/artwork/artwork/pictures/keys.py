"""The lit keys of the main panel and the lower bar: unlit, then lit. The faces carry the wells that they sit in."""

from functools import partial

from ..parts import keycaps
from ..render.canvas import Rect
from ..render.shapes import box
from ..render.stage import Stage

MARGIN = 8  # around the cap, for the light that it spills


def _key(text, size, tint, picture):
    cap = Rect.around(0, 0, picture.width, picture.height).grown(-MARGIN)
    for is_lit in (False, True):
        stage = Stage(picture.centred_canvas())
        if is_lit:
            stage.haze(box(cap, 10), tint.lit, MARGIN, 0.6)
        keycaps.keycap(stage, cap, text, size, tint, is_lit)
        yield stage.canvas


PAINTERS = {
    "V563_BTN_TAPE": partial(_key, "TAPE", 27, keycaps.RED),
    "V563_BTN_THRU": partial(_key, "THRU", 27, keycaps.YELLOW),
    "V563_BTN_15": partial(_key, "15", 33, keycaps.RED),
    "V563_BTN_30": partial(_key, "30", 33, keycaps.GREEN),
    "V563_BTN_456": partial(_key, "456", 30, keycaps.AMBER),
    "V563_BTN_900": partial(_key, "900", 30, keycaps.BLUE),
    "V563_BTN_FX": partial(_key, "FLANGE", 17, keycaps.PURPLE),
}
