"""The face of the main panel. Positions are those of the editor's controls, in doubled design units."""

from ..parts import dials, hardware, palette
from ..parts.hardware import heading, legend
from ..render.canvas import Rect
from ..render.drawing import BOLD, LEFT, RIGHT, Drawing
from ..render.shapes import box, circle
from ..render.stage import Stage
from . import keys, meters

TOP = 660  # below the top of the deck
HEIGHT = 510

TONE_PLATE = Rect.between(hardware.INSIDE_LEFT, 1, 376, HEIGHT - 2)
LEVEL_PLATE = Rect.between(378, 1, 1214, HEIGHT - 2)
TAPE_PLATE = Rect.between(1216, 1, hardware.INSIDE_RIGHT, HEIGHT - 2)

METERS = {"LEFT": (392, 50), "RIGHT": (796, 50)}
HISS_LABEL = Rect(1244, 450, 30, 13)


def _tone_section(stage):
    hardware.plate(stage, TONE_PLATE, palette.ENAMEL, hardware.corners(TONE_PLATE, 22))
    for name, heading_y, lamp_y, knob_y in (("SHELF EQ", 62, 102, 185.3), ("BIAS", 256, 285, 367.3)):
        heading(stage, name, (219, heading_y), 128)
        legend(stage, "LOW", (143, lamp_y), 18, align=LEFT)
        legend(stage, "HIGH", (292, lamp_y), 18, align=RIGHT)
        for lamp_x, knob_x in ((120, 147.2), (315, 290.7)):
            stage.shadow(circle(15, (lamp_x, lamp_y)), 5)
            dials.dial(stage, (knob_x, knob_y), dials.SMALL, dials.PLUS_MINUS_TEN)

    stage.shadow(circle(12, (221.4, 185.6)), 7)
    legend(stage, "PRE", (221.4, 152), 14, tracking=0)
    legend(stage, "POST", (220.4, 213), 14, tracking=0)
    for y in (452, 466, 480):
        hardware.slot(stage, (139, y), (299, y), 2.6)


def _level_section(stage):
    hardware.plate(stage, LEVEL_PLATE, palette.DARK_BRUSHED, hardware.corners(LEVEL_PLATE, 22))
    legend(stage, "V563", (426, 25), 24, font=BOLD, align=LEFT)
    legend(stage, "ZEL TAPE", (511, 26), 19, palette.AMBER, align=LEFT, tracking=0.16)
    legend(stage, "MASTER RECORDER", (1166, 26), 16, palette.FADED_IVORY, align=RIGHT, tracking=0.16)

    for channel, corner in METERS.items():
        meters.bezel(stage.at(*corner))
        meters.window(stage.at(*corner), channel, is_lit=True)

    for name, x in (("INPUT", 560.6), ("OUTPUT", 1018.6)):
        dials.dial(stage, (x, 357.2), dials.LARGE, dials.GAIN)
        legend(stage, "dB", (x, 438), 16, palette.FADED_IVORY, tracking=0)
        legend(stage, name, (x, 468), 24, tracking=0.14)

    _key_wells(stage, Rect(734, 273, 118, 95), Rect(734, 368, 118, 95))
    legend(stage, "LINK", (762, 483), 16, align=RIGHT)
    bracket = Drawing().line([(618, 469), (661, 469), (675, 483), (708, 483)], 1.6)
    bracket.line([(834, 483), (896, 483), (910, 469), (950, 469)], 1.6)
    stage.print(bracket, palette.IVORY, 0.45)


def _tape_section(stage):
    top_left, top_right, _, bottom_right = hardware.corners(TAPE_PLATE, 22)
    hardware.plate(stage, TAPE_PLATE, palette.ENAMEL, (top_left, top_right, bottom_right))
    for name, y in (("FORMULA", 139), ("SPEED \N{MIDDLE DOT} IPS", 320)):
        heading(stage, name, (1368.5, y - 25), 99)
        _key_wells(stage, Rect(1266, y, 102.5, 101), Rect(1368.5, y, 102.5, 101))

    for y in (30, 44, 58):
        hardware.slot(stage, (1286, y), (1436, y), 2.6)

    dials.dial(stage, (1258.6, 481), dials.TRIMMER, dials.HISS)
    stage.print(_hiss_lettering(), palette.IVORY, 0.8)
    legend(stage, "TAPE NOISE", (1322, 481), 17, align=LEFT)


def _key_wells(stage, first, second):
    hardware.key_surround(stage, [key.grown(-keys.MARGIN) for key in (first, second)])


def _hiss_lettering():
    return Drawing().text("HISS", HISS_LABEL.centre, 14, font=BOLD, tracking=0.03, stretch=0.85)


def _face(picture):
    stage = Stage(picture.canvas())
    stage.fill(box(stage.canvas.area.grown(2)), palette.GAP)
    _tone_section(stage)
    _level_section(stage)
    _tape_section(stage)
    hardware.cheeks(stage, HEIGHT, TOP)
    yield stage.canvas


def _unlit_meters(picture):
    stage = Stage(picture.canvas())
    for channel, corner in METERS.items():
        stage.at(*corner).fill(meters.WINDOW.grown(0.7), palette.GAP)
        meters.window(stage.at(*corner), channel, is_lit=False)
    yield stage.canvas


def _lit_hiss_label(picture):
    stage = Stage(picture.canvas(HISS_LABEL))
    stage.print(_hiss_lettering(), 0xFF8A10, blur=0.7)
    stage.print(_hiss_lettering(), 0xFFC040)
    yield stage.canvas


PAINTERS = {
    "_V563_background_main": _face,
    "V563_X_overlay_VU_pwr_OFF": _unlit_meters,
    "V563_X_overlay_HISS": _lit_hiss_label,
}
