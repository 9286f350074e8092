"""The face of the lower bar. Positions are those of the editor's controls, in doubled design units."""

from ..parts import dials, hardware, palette
from ..parts.hardware import legend
from ..render.canvas import Rect
from ..render.drawing import LEFT
from ..render.shapes import box, circle
from ..render.stage import Stage
from . import keys, lamps, main_panel

HEIGHT = 354
RAIL_TOP = HEIGHT - hardware.WOOD_RAIL_HEIGHT
MODULES = Rect.between(78.4, 2, 1489.6, 311.5)  # just what the editor veils in THRU
LAMP_Y, RULE_Y, KNOB_Y, NAME_Y = 65.5, 113, 199.7, 278


def _module(stage, left, right):
    rect = Rect.between(left, MODULES.y, right, MODULES.bottom)
    hardware.plate(stage, rect, palette.ENAMEL, hardware.corners(rect))


def _section_lamp(stage, left, name):
    x = left + lamps.WIDE_LAMP_X
    stage.shadow(circle(15, (x, LAMP_Y)), 5)
    legend(stage, name, (x + 27, LAMP_Y), 20, palette.AMBER, align=LEFT, tracking=0.14)


def _knob(stage, x, name, scale):
    dials.dial(stage, (x, KNOB_Y), dials.SMALL, scale)
    legend(stage, name, (x, NAME_Y))


def _lo_fi_section(stage):
    _module(stage, MODULES.x, 274)
    _section_lamp(stage, 138, "LO-FI")
    hardware.rule(stage, 100, 252, RULE_Y)
    _knob(stage, 193, "RANGE", dials.PLUS_MINUS_TEN)


def _modulation_section(stage):
    _module(stage, 276, 746)
    _section_lamp(stage, 407, "MODULATION")
    hardware.rule(stage, 298, 724, RULE_Y)
    hardware.key_surround(stage, [Rect(292, 150, 102, 102).grown(-keys.MARGIN)])
    _knob(stage, 485, "WOW", dials.PERCENT)
    _knob(stage, 659.6, "FLUTTER", dials.PERCENT)

    stage.shadow(circle(12, (578, 203.5)), 7)
    legend(stage, "SLOW", (578, 168), 16, tracking=0.02)
    legend(stage, "FAST", (578, 238), 16, tracking=0.02)


def _vent(stage):
    rect = Rect.between(748, MODULES.y, 820, MODULES.bottom)
    x = rect.centre[0]
    hardware.plate(stage, rect, palette.DARK_BRUSHED, ((x, rect.y + 19), (x, rect.bottom - 19)))
    for y in range(52, 270, 15):
        hardware.slot(stage, (x - 18, y), (x + 18, y), 2.8)


def _delay_section(stage):
    _module(stage, 822, MODULES.right)
    _section_lamp(stage, 1054, "TAPE DELAY")
    hardware.rule(stage, 844, MODULES.right - 22, RULE_Y)
    _knob(stage, 921, "FEEDBACK", dials.PERCENT)
    _knob(stage, 1078.3, "OFFSET", dials.ZERO_TO_TEN)
    _knob(stage, 1234, "BLEND", dials.PERCENT)

    for name, x, scale in (("HP Hz", 894, dials.HIGH_PASS), ("LP Hz", 1398.6, dials.LOW_PASS)):
        dials.dial(stage, (x, 65), dials.TRIMMER, scale)
        legend(stage, name, (x, 28), 16)

    lamp_x = 1344.6 + lamps.WIDE_LAMP_X * 228 / 200
    for speed, y in (("7.5", 168), ("15", 208), ("30", 248)):
        stage.shadow(circle(17, (lamp_x, y)), 5)
        legend(stage, speed, (lamp_x + 28, y), 19, align=LEFT, tracking=0)
    legend(stage, "IPS", (lamp_x + 20, NAME_Y))


def _face(picture):
    stage = Stage(picture.canvas())
    stage.fill(box(stage.canvas.area.grown(2)), palette.GAP)
    for left, right in ((hardware.INSIDE_LEFT, MODULES.x - 1), (MODULES.right + 1, hardware.INSIDE_RIGHT)):
        hardware.plate(stage, Rect.between(left, MODULES.y, right, MODULES.bottom), palette.BRUSHED)
    _lo_fi_section(stage)
    _modulation_section(stage)
    _vent(stage)
    _delay_section(stage)
    hardware.cheeks(stage, HEIGHT, main_panel.TOP + main_panel.HEIGHT)
    stage.haze(box(Rect(-10, RAIL_TOP - 1.5, picture.width + 20, 60)), palette.GAP, 1.5)
    hardware.wood_rail(stage, RAIL_TOP)
    yield stage.canvas


PAINTERS = {"_V563_background_bar": _face}
