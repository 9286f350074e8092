"""The deck, seen from above between a back wall and two lamp consoles that face the viewer."""

from functools import partial
from typing import NamedTuple

from ..parts import hardware, keycaps, palette, reel, transport
from ..parts.hardware import INSIDE_LEFT, INSIDE_RIGHT
from ..render.canvas import Rect
from ..render.drawing import Drawing
from ..render.shapes import box, circle, polar, ring
from ..render.stage import FROM_ABOVE, Stage, chamfer, fillet

HEIGHT = 660
WALL_BOTTOM, CONSOLE_TOP, RAIL_TOP = 74, 494, 616
CONSOLES = (Rect.between(INSIDE_LEFT - 22, CONSOLE_TOP, 552, RAIL_TOP),
            Rect.between(1004, CONSOLE_TOP, INSIDE_RIGHT + 22, RAIL_TOP))
HEAD_BLOCK_AREA = Rect(644, 319, 281, 265)
CAPSTAN_AREA = Rect(709, 387, 150, 201)
CAPSTAN_TURNS = 1.5  # in a loop, which is about what it takes to pull the tape off a third of the supply reel


class Lamp(NamedTuple):
    text: str
    size: float
    tint: keycaps.Tint
    cap: Rect
    corner: tuple  # of its picture


LAMPS = {
    "V563_LED_panel_POWER": Lamp("POWER", 23, keycaps.AMBER, Rect(220, 527, 118, 64), (211, 521)),
    "V563_LED_panel_30_IPS": Lamp("30 IPS", 17, keycaps.GREEN, Rect(348, 527, 81, 29), (339, 520)),
    "V563_LED_panel_SYNC": Lamp("SYNC", 17, keycaps.GREEN, Rect(439, 527, 74, 29), (434, 522)),
    "V563_LED_panel_PRE": Lamp("PRE", 17, keycaps.YELLOW, Rect(439, 563, 74, 28), (431, 559)),
    "V563_LED_panel_LOAD": Lamp("LOAD", 17, keycaps.YELLOW, Rect(1141, 527, 78, 29), (1132, 521)),
    "V563_LED_panel_RECORD": Lamp("RECORD", 17, keycaps.RED, Rect(1035, 563, 97, 28), (1029, 559)),
    "V563_LED_panel_STOP": Lamp("STOP", 17, keycaps.WHITE, Rect(1141, 563, 78, 28), (1135, 559)),
    "V563_LED_panel_PLAY": Lamp("PLAY", 17, keycaps.GREEN, Rect(1231, 563, 97, 28), (1227, 559)),
}
LAMP_VENTS = (Rect(348, 563, 81, 28), Rect(1035, 527, 97, 29), Rect(1231, 527, 97, 29))


def _top_plate(stage, is_threaded):
    back, front = WALL_BOTTOM / FROM_ABOVE.foreshortening, RAIL_TOP / FROM_ABOVE.foreshortening
    plate = box(Rect.between(INSIDE_LEFT, back, INSIDE_RIGHT, front))
    stage.face(plate, palette.DECK_PLATE, relief=lambda x, y: -(x * x / 6500 + y * y / 7000))
    for x in (INSIDE_LEFT + 44, 700, 868, INSIDE_RIGHT - 44):
        hardware.screw(stage, x, 222, 10)
    for y in range(290, 420, 26):
        hardware.slot(stage, (724, y), (844, y), 5)

    stage.dim(plate.grown(400) - box(plate.bounds.grown(-10), 300), 260, 0.4)

    for name, wheel in (("SUPPLY", transport.SUPPLY), ("TAKE-UP", transport.TAKE_UP)):
        spindle = stage.at(*wheel.centre)
        _turntable(spindle)
        if is_threaded:
            spindle.haze(spindle.cast(circle(reel.RADIUS), 50), 0x000000, 56, 0.55)
            spindle.haze(spindle.cast(circle(reel.RADIUS - 4), 14), 0x000000, 15, 0.38)
        else:
            _empty_spindle(spindle, name)


def _turntable(stage):
    stage.face(circle(138), palette.DARK_STEEL, chamfer(3, -0.55))
    stage.fill(circle(135), palette.GAP)
    stage.solid(circle(128), palette.TURNED, 0, 11, chamfer(3), palette.STEEL)


def _empty_spindle(stage, name):
    """With the marks that a reel hides: its name, and an arrow the way it turns."""
    marks = Drawing().text(name, (0, 205), 36, tracking=0.16, stretch=0.72).arc((0, 0), 205, -135, 135, 3)
    marks.polygon([polar(195, -134), polar(215, -134), polar(205, -143)])
    stage.print(marks, palette.IVORY, 0.7)
    stage.face(ring(94, 116), palette.RUBBER, fillet(2), 12)
    stage.dim(stage.cast(circle(76), 30), 22, 0.6, 11)
    stage.wall(circle(72), palette.STEEL, 11, 34)
    reel.hub(stage, 20, 34)


def _back_wall(stage):
    wall = Rect.between(INSIDE_LEFT, 0, INSIDE_RIGHT, WALL_BOTTOM)
    stage.haze(box(wall), 0x000000, 70, 0.6)
    stage.haze(box(wall), 0x000000, 7, 0.7)
    stage.face(box(wall), palette.BLACK_ENAMEL, fillet(3), relief=lambda x, y: -y * y / 420)
    for offset in range(236, 680, 14):
        for x in (transport.MIDDLE - offset, transport.MIDDLE + offset):
            hardware.slot(stage, (x, 22), (x, 52), 2.6)
    hardware.legend(stage, "BRENVIK QUENMOR", (transport.MIDDLE, 37), 27, tracking=0.26)


def _consoles(stage):
    for console in CONSOLES:
        body = box(Rect.between(console.x, console.y - 6, console.right, HEIGHT), 14)
        stage.haze(body.moved(5, 0), 0x000000, 22, 0.6)
        stage.haze(body, 0x000000, 3, 0.8)
        stage.face(body, palette.ENAMEL.but(gloss=0.02, roughness=0.09), fillet(17, 0.8),
                   relief=lambda x, y: -(x * x / 3000 + y * y / 1500))

    for x in (100, 1468):
        for y in (526, 592):
            hardware.screw(stage, x, y)
    caps = [lamp.cap for lamp in LAMPS.values()] + list(LAMP_VENTS)
    for console in CONSOLES:
        hardware.key_surround(stage, [cap for cap in caps if console.x < cap.x < console.right])
    for cap in LAMP_VENTS:
        stage.face(box(cap, 3), palette.ENAMEL, chamfer(2.5))
        for y in (-7, 0, 7):
            hardware.slot(stage, (cap.x + 12, cap.centre[1] + y), (cap.right - 12, cap.centre[1] + y), 1.5)
    for lamp in LAMPS.values():
        keycaps.keycap(stage, lamp.cap, lamp.text, lamp.size, lamp.tint, is_lit=False)


def _front_rail(stage):
    rail = box(Rect.between(INSIDE_LEFT, RAIL_TOP, INSIDE_RIGHT, HEIGHT), 2)
    stage.haze(rail, 0x000000, 5, 0.9)
    stage.face(rail, palette.BRUSHED, chamfer(3.5), relief=lambda x, y: -(x * x / 4200 + y * y / 240))
    stage.engrave(Drawing().text("TWO TRACK TAPE TRANSPORT", (transport.MIDDLE, 638), 17, tracking=0.3), palette.INK)
    for x in (100, 480, 1088, 1468):
        hardware.screw(stage, x, 638)


def _deck(picture, is_threaded):
    canvas = picture.canvas()
    upright, level = Stage(canvas), Stage(canvas, FROM_ABOVE)
    upright.fill(box(canvas.area.grown(2)), palette.GAP)
    _top_plate(level, is_threaded)
    _back_wall(upright)
    transport.shadows(level, is_threaded)
    transport.mechanism(level, is_threaded)
    transport.turning_tops(level, 0)
    _consoles(upright)
    _front_rail(upright)
    hardware.cheeks(upright, HEIGHT, 0)
    return canvas


def _face(picture):
    yield _deck(picture, is_threaded=True)


def _without_tape(picture):
    """Opaque only over the top plate, so that the lamps shine through."""
    stage = Stage(_deck(picture, is_threaded=False))
    stage.erase(box(stage.canvas.area.grown(9)) - box(Rect.between(INSIDE_LEFT, WALL_BOTTOM, INSIDE_RIGHT, RAIL_TOP)))
    for console in CONSOLES:
        stage.erase(box(Rect.between(console.x - 2, CONSOLE_TOP + 8, console.right - 8, HEIGHT)))
    yield stage.canvas


def _head_block(picture):
    canvas = picture.canvas(HEAD_BLOCK_AREA)
    transport.mechanism(Stage(canvas, FROM_ABOVE), is_threaded=True)
    yield canvas


def _capstan(picture):
    for frame in range(picture.frames):
        canvas = picture.canvas(CAPSTAN_AREA)
        transport.turning_tops(Stage(canvas, FROM_ABOVE), CAPSTAN_TURNS * frame / picture.frames)
        yield canvas


def _lit_lamp(lamp, picture):
    stage = Stage(picture.canvas(Rect(*lamp.corner, picture.width, picture.height)))
    stage.haze(box(lamp.cap, 4), lamp.tint.lit, 4.5, 0.6)
    keycaps.keycap(stage, lamp.cap, lamp.text, lamp.size, lamp.tint, is_lit=True)
    yield stage.canvas


PAINTERS = {
    "_V563_background_fx": _face,
    "V563_TAPE_THRU_overlay": _without_tape,
    "V563_TAPE_head_module": _head_block,
    "V563_TAPE_head_still": _capstan,
    **{name: partial(_lit_lamp, lamp) for name, lamp in LAMPS.items()},
}
