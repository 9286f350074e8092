"""The scales around the knobs, and the shadows under them. Both are too wide for a knob's frames, so the faces carry
them."""

import math
from typing import Callable, NamedTuple

from ..render.drawing import Drawing
from ..render.shapes import circle, polar
from . import palette

SWEEP = 270  # degrees, from a knob's first frame to its last


class KnobSize(NamedTuple):
    radius: float
    height: float
    tick_length: float
    numeral_size: float


LARGE = KnobSize(61, 34, 9, 17)
SMALL = KnobSize(35, 21, 6.5, 16)
TRIMMER = KnobSize(14.5, 3, 4.5, 15)


def pointer_angle(position):
    return SWEEP * (position - 0.5)


class Scale(NamedTuple):
    position: Callable  # from the parameter's value to 0..1, by the parameter's own law
    ticks: tuple
    numerals: dict
    long_ticks: tuple = ()  # besides those with numerals


def _even(low, high, numerals, steps=10):
    ticks = tuple(low + (high - low) * step / steps for step in range(steps + 1))
    return Scale(lambda value: (value - low) / (high - low), ticks, numerals, ((low + high) / 2,))


def signed(value):
    return f"{value:+}".replace("-", "\N{MINUS SIGN}") if value else "0"


GAIN = Scale(lambda db: 0.5 + math.copysign(abs(db / 18) ** 0.8, db) / 2, tuple(range(-18, 19)),
             {db: signed(db) for db in (-18, -12, -6, 0, 6, 12, 18)}, (-15, -9, -3, 3, 9, 15))
PLUS_MINUS_TEN = _even(-10, 10, {value: signed(value) for value in (-10, 0, 10)})
PERCENT = _even(0, 100, {0: "0", 50: "50", 100: "100"})
ZERO_TO_TEN = _even(0, 10, {0: "0", 5: "5", 10: "10"})
HIGH_PASS = _even(1, 2000, {1: "1", 2000: "2k"}, 6)
LOW_PASS = _even(500, 21000, {500: "500", 21000: "21k"}, 6)
HISS = Scale(lambda percent: (percent / 100) ** 2, (0, 40, 60, 80, 90, 100), {0: "0", 100: "100"})


def dial(stage, centre, size, scale):
    inner = size.radius + (3.5 if size is TRIMMER else 5.5)
    marks = Drawing()
    for value in scale.ticks:
        is_long = value in scale.numerals or value in scale.long_ticks
        outer = inner + size.tick_length * (1 if is_long else 0.6)
        marks.tick(centre, inner, outer, pointer_angle(scale.position(value)), 2.4 if is_long else 1.6)

    for value, text in scale.numerals.items():
        angle = pointer_angle(scale.position(value))
        x, y = polar(inner + size.tick_length + 0.68 * size.numeral_size, angle, centre)
        if size is SMALL and abs(angle) > 90:
            x, y = centre[0] + math.copysign(39, angle), centre[1] + 47  # tucked in, clear of the neighbours
        elif size is TRIMMER:
            x, y = x + math.copysign(4.5 * len(text) - 1, angle), y - 9
        else:
            x += 0.24 * size.numeral_size * (len(text) - 1) * math.sin(math.radians(angle))
        marks.text(text, (x, y), size.numeral_size, tracking=0)

    stage.print(marks, palette.IVORY, 0.92)
    stage.shadow(circle(size.radius, centre), size.height * 0.35, 0.6)
    stage.shadow(circle(size.radius * 0.82, centre), size.height * 1.25, 0.7)
