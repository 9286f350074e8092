"""Lettering and line work in one ink, to be printed on a surface."""

import math

import cairo
import numpy as np

from .canvas import Rect
from .shapes import polar

MEDIUM, SEMIBOLD, BOLD = "Inter Medium", "Inter Semi Bold", "Inter Extra Bold"
LEFT, CENTRE, RIGHT = 0, 0.5, 1

_FONT_SIZE = 200  # outlines are taken at this size, then scaled
_CAP_HEIGHT = 0.727


class Drawing:
    """Every method that draws returns the drawing, so calls chain."""

    def __init__(self):
        self._pen = cairo.Context(cairo.RecordingSurface(cairo.CONTENT_ALPHA, None))
        self._paths = []  # with their line widths; 0 fills
        self.bounds = None

    def text(self, text, at, size, align=CENTRE, font=SEMIBOLD, tracking=0.06, stretch=1, angle=0):
        """`at` is level with the middle of the capitals."""
        pen = self._pen
        pen.save()
        pen.translate(*at)
        pen.rotate(math.radians(angle))
        pen.scale(stretch * size / _FONT_SIZE, size / _FONT_SIZE)
        pen.select_font_face(font)
        pen.set_font_size(_FONT_SIZE)
        options = cairo.FontOptions()
        options.set_hint_style(cairo.HINT_STYLE_NONE)
        options.set_hint_metrics(cairo.HINT_METRICS_OFF)
        pen.set_font_options(options)

        gap = tracking * _FONT_SIZE
        advances = [pen.text_extents(letter).x_advance + gap + _kerning(letter, following)
                    for letter, following in zip(text, text[1:] + " ")]
        x = -align * (sum(advances) - gap)
        for letter, advance in zip(text, advances):
            pen.move_to(x, _CAP_HEIGHT * _FONT_SIZE / 2)
            pen.text_path(letter)
            x += advance
        pen.restore()
        return self._keep(0)

    def line(self, points, width):
        for point in points:
            self._pen.line_to(*point)
        return self._keep(width)

    def polygon(self, points):
        return self.line(points, 0)

    def arc(self, centre, radius, start, end, width):
        self._pen.arc(*centre, radius, math.radians(start - 90), math.radians(end - 90))
        return self._keep(width)

    def dot(self, centre, radius):
        return self.arc(centre, radius, 0, 360, 0)

    def tick(self, centre, inner, outer, angle, width):
        return self.line([polar(inner, angle, centre), polar(outer, angle, centre)], width)

    def frame(self, rect, corner, width):
        inner = rect.grown(-corner)
        corners = (inner.right, inner.y), (inner.right, inner.bottom), (inner.x, inner.bottom), (inner.x, inner.y)
        for quarter, centre in enumerate(corners):
            self._pen.arc(*centre, corner, (quarter - 1) * math.pi / 2, quarter * math.pi / 2)
        self._pen.close_path()
        return self._keep(width)

    def coverage(self, xs, ys):
        """The ink on an even grid of sample positions."""
        surface = cairo.ImageSurface(cairo.FORMAT_A8, len(xs), len(ys))
        pen = cairo.Context(surface)
        pen.translate(0.5, 0.5)
        pen.scale((len(xs) - 1) / float(xs[-1] - xs[0]), (len(ys) - 1) / float(ys[-1] - ys[0]))
        pen.translate(-float(xs[0]), -float(ys[0]))
        pen.set_line_join(cairo.LINE_JOIN_ROUND)
        for path, width in self._paths:
            pen.append_path(path)
            if width:
                pen.set_line_width(width)
                pen.stroke()
            else:
                pen.fill()
        rows = np.frombuffer(surface.get_data(), np.uint8).reshape(len(ys), -1)
        return rows[:, :len(xs)].astype(np.float32) / 255

    def _keep(self, width):
        bounds = Rect.between(*self._pen.path_extents()).grown(width + 1)
        self.bounds = self.bounds.joined(bounds) if self.bounds else bounds
        self._paths.append((self._pen.copy_path(), width))
        self._pen.new_path()
        return self


def _kerning(letter, following):
    """Cairo's plain text does not kern, and these pairs of capitals gape without it."""
    return -0.07 * _FONT_SIZE if letter + following in ("TA", "AT", "AY", "AV", "VA", "AW", "LT", "FA", "PA") else 0
