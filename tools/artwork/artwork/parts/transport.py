"""The tape's way across the deck, in the deck's own plane: x to the right, y towards the viewer.

Both reels turn anticlockwise. The tape leaves the left one, rounds a tension roller, passes behind a guide, crosses
two heads, the capstan and two more heads, and goes the mirrored way to the right one.
"""

import math
from typing import NamedTuple

from ..render.canvas import Rect
from ..render.drawing import BOLD, Drawing
from ..render.shapes import box, circle, polar, polygon, polyline, ring, rod
from ..render.stage import chamfer, dome, fillet
from . import hardware, palette, reel

MIDDLE = 784


class Wheel(NamedTuple):
    centre: tuple
    radius: float
    turn: int = 1  # 1 anticlockwise, -1 clockwise

    @property
    def outline(self):
        return circle(self.radius, self.centre)

    def and_its_mirror(self):
        return self, self._replace(centre=(2 * MIDDLE - self.centre[0], self.centre[1]))


SUPPLY = Wheel((394, 587), 236)
TAKE_UP = Wheel((1174, 587), 150)
TENSION_ROLLERS = Wheel((132, 846), 22).and_its_mirror()
GUIDES = Wheel((594, 944), 22, -1).and_its_mirror()
CAPSTAN = Wheel((MIDDLE, 940), 56)
PINCH_ROLLER = Wheel((MIDDLE, 1025), 28, -1)
THREADING = (SUPPLY, TENSION_ROLLERS[0], GUIDES[0], CAPSTAN, GUIDES[1], TENSION_ROLLERS[1], TAKE_UP)

PINCH_PIVOT = (884, 1052)
PINCH_ARM = rod(PINCH_ROLLER.centre, PINCH_PIVOT, 14)
HEAD_PLATE = polygon([(664, 830), (904, 830), (904, 954), (830, 1000), (738, 1000), (664, 954)], 18)
HEAD_COVER = polygon([(692, 772), (876, 772), (904, 815), (904, 858), (664, 858), (664, 815)], 14)
HEAD_OFFSETS = (-117, 117, -78, 78)  # far ones first

# Heights above the deck
PLATE_TOP, ROLLER_TOP, HEAD_TOP, COVER_TOP = 7, 54, 60, 72


def _departure(wheel, following):
    """The bearing, on an anticlockwise wheel, at which the tape runs straight between two wheels."""
    dx, dy = following.centre[0] - wheel.centre[0], following.centre[1] - wheel.centre[1]
    offset = wheel.radius * wheel.turn - following.radius * following.turn
    return math.degrees(math.atan2(dx, -dy) + math.acos(offset / math.hypot(dx, dy)))


def _contact(wheel, bearing):
    return polar(wheel.radius * wheel.turn, bearing, wheel.centre)


def _tape_outline():
    bearings = [_departure(*pair) for pair in zip(THREADING, THREADING[1:])]
    points = [_contact(SUPPLY, bearings[0])]
    for wheel, arrival, departure in zip(THREADING[1:], bearings, bearings[1:]):
        wrap = (departure - arrival + 180) % 360 - 180
        points += [_contact(wheel, arrival + wrap * step / 8) for step in range(9)]
    return polyline(points + [_contact(TAKE_UP, bearings[-1])], 0.9)


def _heads():
    """The centre and the bearing of each head, so that its face just touches the tape."""
    bearing = _departure(GUIDES[0], CAPSTAN)
    touch_x, touch_y = _contact(CAPSTAN, bearing)
    for offset in HEAD_OFFSETS:
        y = touch_y + (MIDDLE - abs(offset) - touch_x) * math.tan(math.radians(bearing))
        yield (MIDDLE + offset, y - 27), math.copysign(bearing % 360 - 180, -offset)


def _arm_pivot(roller):
    x, y = roller.centre
    return x + math.copysign(105, MIDDLE - x), y + 42


def _tension_arm(roller):
    return rod(roller.centre, _arm_pivot(roller), 13)


def shadows(stage, is_threaded):
    stage.shadow(HEAD_PLATE, 9)
    stage.shadow(HEAD_COVER, 50, 0.4)
    stage.shadow(PINCH_ARM, 12)
    for roller in TENSION_ROLLERS:
        stage.shadow(_tension_arm(roller), 9)
    for wheel in (*TENSION_ROLLERS, *GUIDES, PINCH_ROLLER):
        stage.shadow(wheel.outline.grown(6), 30, 0.5)
    if is_threaded:
        stage.haze(stage.cast(_tape_outline().grown(4), 30), 0x000000, 14, 0.3)


def _roller_foot(stage, wheel):
    stage.solid(wheel.outline.grown(7), palette.STEEL, 8, reel.TAPE_BOTTOM - 3)


def _roller_body(stage, wheel):
    stage.wall(wheel.outline.grown(-1), palette.CHROME, reel.TAPE_BOTTOM - 3, ROLLER_TOP - 5)


def _roller_cap(stage, wheel):
    stage.solid(wheel.outline.grown(7), palette.TURNED, ROLLER_TOP - 5, ROLLER_TOP, chamfer(2.5), palette.STEEL)
    stage.face(circle(8, wheel.centre), palette.DARK_TURNED, chamfer(1.5, -0.5), ROLLER_TOP)


def _head(stage, bearing):
    """A shielding can with a curved face, in which the cores of the two tracks show."""
    can = (box(Rect.around(0, 0, 32, 48), 3) & circle(30, (0, -6))).turned(bearing)
    stage.shadow(can, 10, 0.7, PLATE_TOP)
    stage.wall(can.grown(1.6), palette.BLACK_PLASTIC, PLATE_TOP, HEAD_TOP - 2)
    stage.wall(can, palette.CHROME.but(roughness=0.05, metal=0.85), PLATE_TOP + 4, HEAD_TOP, foot=0.7)
    core = box(Rect.around(0, 23.5, 15, 1)).turned(bearing)
    for bottom in (reel.TAPE_BOTTOM + 2, reel.TAPE_TOP - 12):
        stage.wall(core, palette.BRASS.but(colour=0x70542C, metal=0.4), bottom, bottom + 9)
    stage.face(can, palette.BRUSHED, chamfer(2.5, 0.45), HEAD_TOP, dome(110))
    hardware.screw(stage, 0, -3, 6, HEAD_TOP, palette.BRASS)


def _lever(stage, outline, top):
    stage.wall(outline, palette.DARK_STEEL, top - 6, top)
    stage.face(outline, palette.BRUSHED, chamfer(2.5, 0.45), top, dome(300))


def _head_block(stage):
    stage.solid(HEAD_PLATE, palette.BLACK_ENAMEL, 0, PLATE_TOP, chamfer(2.5))
    stage.wall(HEAD_COVER.grown(-3), palette.BLACK_PLASTIC, PLATE_TOP, COVER_TOP - 9)
    stage.wall(HEAD_COVER, palette.DARK_STEEL, COVER_TOP - 11, COVER_TOP)
    stage.face(HEAD_COVER, palette.BRUSHED, chamfer(4, 0.45), COVER_TOP, lambda x, y: -(x * x / 620 + y * y / 700))
    stage.engrave(Drawing().text("V563", (MIDDLE, 815), 56, font=BOLD, stretch=0.72), palette.INK, COVER_TOP)
    for x in (MIDDLE - 102, MIDDLE + 102):
        hardware.screw(stage, x, 832, 8, COVER_TOP)

    for centre, bearing in _heads():
        _head(stage.at(*centre), bearing)

    stage.wall(CAPSTAN.outline.grown(-1), palette.CHROME, PLATE_TOP, HEAD_TOP)


def mechanism(stage, is_threaded):
    """Everything between the reels but the two turning tops."""
    for roller in TENSION_ROLLERS:
        _lever(stage, _tension_arm(roller), 8)
        hardware.screw(stage, *_arm_pivot(roller), 8, 8)
        _roller_foot(stage, roller)
        _roller_body(stage, roller)
    for guide in GUIDES:
        _roller_foot(stage, guide)
    _head_block(stage)

    if is_threaded:
        stage.solid(_tape_outline(), palette.TAPE.but(colour=0x8A5632), reel.TAPE_BOTTOM, reel.TAPE_TOP, None,
                    palette.TAPE)

    for guide in GUIDES:
        _roller_body(stage, guide)
    for wheel in (*TENSION_ROLLERS, *GUIDES):
        _roller_cap(stage, wheel)

    _lever(stage, PINCH_ARM, 12)
    hardware.screw(stage, *PINCH_PIVOT, 8, 12)
    stage.solid(PINCH_ROLLER.outline, palette.RUBBER, 13, ROLLER_TOP - 3, fillet(4))


def turning_tops(stage, turns):
    """The capstan's strobe disc and the pinch roller's cap, after so many turns of the capstan."""
    angle = -360 * turns
    disc = stage.at(*CAPSTAN.centre)
    disc.face(circle(CAPSTAN.radius - 0.5), palette.TURNED, chamfer(3), HEAD_TOP)
    disc.fill(ring(30, 48) & polygon([(0, 0), (-13, -52), (13, -52)]).repeated(6, angle), 0x141416, 0.92, HEAD_TOP)
    disc.solid(circle(17), palette.CHAMPAGNE, HEAD_TOP, HEAD_TOP + 4, chamfer(2.5), palette.BRASS)

    cap = stage.at(*PINCH_ROLLER.centre)
    cap.face(circle(19), palette.TURNED, chamfer(2), ROLLER_TOP - 2)
    holes = circle(3, (0, -11)).repeated(2, -angle * CAPSTAN.radius / PINCH_ROLLER.radius)
    cap.fill(holes, 0x141416, z=ROLLER_TOP - 2)
