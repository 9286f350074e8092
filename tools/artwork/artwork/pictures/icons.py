"""Flat symbols: the top row, and the small buttons on the panels. Each is drawn about the origin, at the size at
which the editor shows it."""

from functools import partial

from ..parts import palette
from ..render.canvas import Rect
from ..render.drawing import BOLD, Drawing
from ..render.shapes import box, polar
from ..render.stage import Stage, chamfer

GREY, DIM, GOLD, RED = 0xA4A6A8, 0x5C5F63, 0xF6BC52, 0xFF4630
LINE = 2.8
ORIGIN = (0, 0)


def _show(stage, drawing, colour):
    if colour in (GOLD, RED):
        stage.print(drawing, colour, 0.5, blur=2)
    stage.print(drawing, colour)


def _two_state(drawing, picture, lit=GOLD, size=()):
    for colour in (GREY, lit):
        stage = Stage(picture.centred_canvas(*size))
        _show(stage, drawing, colour)
        yield stage.canvas


def _power():
    return Drawing().arc((0, 1), 11.5, 36, 324, LINE).line([(0, -14), (0, 1)], LINE)


def _polarity():
    return Drawing().arc(ORIGIN, 10.5, 0, 360, LINE).line([(-12, 13), (12, -13)], LINE)


def _menu():
    drawing = Drawing()
    for y in (-9, 0, 9):
        drawing.line([(-14, y), (14, y)], LINE)
    return drawing


def _disk(x):
    outline = [(0, -12), (7, -12), (12, -7), (12, 12), (-12, 12), (-12, -12), (0, -12)]
    shutter, label = [(-6, -12), (-6, -5), (4, -5), (4, -12)], [(-6.5, 12), (-6.5, 2), (6.5, 2), (6.5, 12)]
    drawing = Drawing()
    for points in (outline, shutter, label):
        drawing.line([(x + px, py) for px, py in points], 2.4)
    return drawing


def _disk_and_plus():
    return _disk(-8).line([(10, 0), (24, 0)], LINE).line([(17, -7), (17, 7)], LINE)


def _step(direction):
    return Drawing().polygon([(-6 * direction, -10), (7 * direction, 0), (-6 * direction, 10)])


def _chain():
    drawing = Drawing().line([(-9, 0), (9, 0)], 3.2)
    for x in (-14, 14):
        drawing.frame(Rect.around(x, 0, 22, 15), 7.4, LINE)
    return drawing


def _compare(picture):
    for live in "AB":
        stage = Stage(picture.centred_canvas())
        stage.print(Drawing().line([(-4, 12), (4, -12)], 2), DIM)
        for slot, x in (("A", -22), ("B", 22)):
            _show(stage, Drawing().text(slot, (x, 0), 27), GOLD if slot == live else DIM)
        yield stage.canvas


def _copy(picture):
    for slot, direction in (("B", 1), ("A", -1)):
        arrow = Drawing().text(slot, (16 * direction, 0), 24).line([(-25 * direction, 0), (-5 * direction, 0)], LINE)
        arrow.polygon([(-8 * direction, -7), (3 * direction, 0), (-8 * direction, 7)])
        yield from _two_state(arrow, picture)


def _widener(picture):
    """A fan that opens in three steps."""
    apex = (0, 12)
    for spread in (22, 54, 90):
        stage = Stage(picture.centred_canvas())
        stage.print(Drawing().arc(apex, 23, -90, 90, 2.4), DIM)
        fan = Drawing().polygon([apex] + [polar(18, angle, apex) for angle in range(-spread, spread + 1, 2)])
        stage.print(fan, GOLD, 0.4)
        _show(stage, Drawing().arc(apex, 23, -spread, spread, LINE).dot(apex, 2.6), GOLD)
        yield stage.canvas


def _inlay(stage, size, drawing, colour):
    """A symbol on a small black key, which reads on metal and on wood alike."""
    outline = box(Rect.around(0, 0, *size), 6)
    stage.face(outline, palette.DARK_STEEL, chamfer(2, -0.55))
    stage.face(outline.grown(-1.5), palette.BLACK_PLASTIC)
    _show(stage, drawing, colour)
    return stage.canvas


def _expander(picture):
    """Closed, then open. The chevrons point the way that a click moves the bottom of the machine."""
    for direction, colour in ((1, GOLD), (-1, GREY)):
        chevrons = Drawing()
        for y in (-3.6, 3.6):
            chevrons.line([(-8, y - 3 * direction), (0, y + 3 * direction), (8, y - 3 * direction)], 2.4)
        yield _inlay(Stage(picture.centred_canvas(39, 31)), (37, 28), chevrons, colour)


def _store_size(picture):
    for colour in (GREY, GOLD):
        stage = Stage(picture.centred_canvas(65, 32)).at(-12, -2)  # clear of the corner resizer
        yield _inlay(stage, (32, 26), Drawing().text("S", ORIGIN, 19, font=BOLD), colour)


def _raw_input(picture):
    """Printed on the meter's card: faint while off, black while on."""
    lettering = Drawing().text("RAW", (0, -7), 15, font=BOLD, tracking=0).text("+IN", (0, 8), 15, font=BOLD)
    for colour, opacity in ((0x5A554E, 0.78), (0x000000, 1)):
        stage = Stage(picture.centred_canvas(42, 39))
        stage.print(lettering, colour, opacity)
        yield stage.canvas


PAINTERS = {
    "ICON_01_bypass": partial(_two_state, _power(), lit=RED),
    "ICON_02_phase": partial(_two_state, _polarity()),
    "ICON_06_save": partial(_two_state, _disk(0)),
    "ICON_07_arrow_LEFT": partial(_two_state, _step(-1)),
    "ICON_09_arrow_RIGHT": partial(_two_state, _step(1)),
    "ICON_10_save_as": partial(_two_state, _disk_and_plus()),
    "ICON_11_state_switch": _compare,
    "ICON_12_state_copy": _copy,
    "ICON_15_menu": partial(_two_state, _menu(), size=(62, 38)),
    "SLD_04_stereo": _widener,
    "S_button": _store_size,
    "V563_LED_BTN_lock_IO": partial(_two_state, _chain()),
    "V563_BTN_rawIN": _raw_input,
    "V563_XPND_REELS": _expander,
    "V563_XPND_FX": _expander,
}
