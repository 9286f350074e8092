"""Outlines as signed distances, negative inside. Angles are degrees, clockwise from straight up, as on a dial."""

import math
from dataclasses import dataclass
from functools import reduce
from typing import Callable

import numpy as np

from .canvas import Rect


@dataclass(frozen=True)
class Shape:
    distance: Callable
    bounds: Rect

    def __or__(self, other):
        return Shape(lambda x, y: np.minimum(self.distance(x, y), other.distance(x, y)),
                     self.bounds.joined(other.bounds))

    def __and__(self, other):
        return Shape(lambda x, y: np.maximum(self.distance(x, y), other.distance(x, y)), self.bounds)

    def __sub__(self, other):
        return Shape(lambda x, y: np.maximum(self.distance(x, y), -other.distance(x, y)), self.bounds)

    def grown(self, margin):
        return Shape(lambda x, y: self.distance(x, y) - margin, self.bounds.grown(margin))

    def moved(self, dx, dy):
        return Shape(lambda x, y: self.distance(x - dx, y - dy), self.bounds.moved(dx, dy))

    def turned(self, angle):
        """Turned about the origin."""
        cos, sin = math.cos(math.radians(angle)), math.sin(math.radians(angle))
        return Shape(lambda x, y: self.distance(x * cos + y * sin, y * cos - x * sin), self._swept_bounds())

    def repeated(self, count, angle=0):
        """Copies around the origin, the first at `angle`. The original lies straight above the origin."""
        sector = math.tau / count

        def distance(x, y):
            bearing = np.arctan2(x, -y) - math.radians(angle)
            bearing -= np.rint(bearing / sector) * sector
            radius = length(x, y)
            return self.distance(radius * np.sin(bearing), -radius * np.cos(bearing))

        return Shape(distance, self._swept_bounds())

    def _swept_bounds(self):
        b = self.bounds
        reach = math.hypot(max(-b.x, b.right), max(-b.y, b.bottom))
        return Rect.around(0, 0, 2 * reach, 2 * reach)


def length(x, y):
    return np.sqrt(x * x + y * y)


def smoothstep(low, high, value):
    t = np.clip((value - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def polar(radius, angle, centre=(0, 0)):
    return centre[0] + radius * math.sin(math.radians(angle)), centre[1] - radius * math.cos(math.radians(angle))


def circle(radius, centre=(0, 0)):
    cx, cy = centre
    return Shape(lambda x, y: length(x - cx, y - cy) - radius, Rect.around(cx, cy, 2 * radius, 2 * radius))


def ring(inner, outer, centre=(0, 0)):
    return circle(outer, centre) - circle(inner, centre)


def box(rect, corner=0):
    cx, cy = rect.centre

    def distance(x, y):
        dx, dy = np.abs(x - cx) - rect.width / 2 + corner, np.abs(y - cy) - rect.height / 2 + corner
        return length(np.maximum(dx, 0), np.maximum(dy, 0)) + np.minimum(np.maximum(dx, dy), 0) - corner

    return Shape(distance, rect)


def rod(start, end, radius):
    """A straight line with round ends."""
    dx, dy = end[0] - start[0], end[1] - start[1]

    def distance(x, y):
        x, y = x - start[0], y - start[1]
        along = np.clip((x * dx + y * dy) / (dx * dx + dy * dy), 0, 1)
        return length(x - along * dx, y - along * dy) - radius

    return Shape(distance, Rect(*start, 0, 0).joined(Rect(*end, 0, 0)).grown(radius))


def polyline(points, radius):
    return reduce(Shape.__or__, (rod(start, end, radius) for start, end in zip(points, points[1:])))


def polygon(points, corner=0):
    """A convex outline, given clockwise and then grown by its corner radius."""
    edges = list(zip(points, points[1:] + points[:1]))
    outline = polyline(points + points[:1], 0)

    def distance(x, y):
        sides = ((bx - ax) * (y - ay) >= (by - ay) * (x - ax) for (ax, ay), (bx, by) in edges)
        unsigned = outline.distance(x, y)
        return np.where(reduce(np.logical_and, sides), -unsigned, unsigned)

    return Shape(distance, outline.bounds).grown(corner)
