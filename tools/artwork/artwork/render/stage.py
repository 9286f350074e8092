"""Paints parts on a canvas, far ones first. A part is an outline in the plane of a panel, at a height z above it."""

import math
from typing import NamedTuple

import numpy as np
from scipy.ndimage import gaussian_filter, maximum_filter1d

from .canvas import Rect, display
from .light import develop
from .shapes import length, smoothstep

_BLACK = display(0x000000)


class View(NamedTuple):
    foreshortening: float  # of the panel's y axis; heights show by the complement
    shadow_slant: tuple  # how far a shadow moves for each unit of height
    lean: float  # how far the panel turns towards the light

    @property
    def rise(self):
        return math.sqrt(1 - self.foreshortening**2)


HEAD_ON = View(1, (0.26, 0.55), 0)
FROM_ABOVE = View(0.53, (0.30, 0.22), 0.07)


class Edge(NamedTuple):
    width: float
    tilt: float  # sine of the steepest slope; negative goes down into a recess
    is_round: bool

    def profile(self, distance):
        if self.is_round:
            return self.tilt * np.clip(1 + distance / self.width, 0, 1)
        return self.tilt * smoothstep(-self.width - 0.3, -self.width + 0.3, distance)


def fillet(width, tilt=0.92):
    return Edge(width, tilt, True)


def chamfer(width, tilt=0.52):
    return Edge(width, tilt, False)


def dome(radius):
    """The relief of a ball, or with a negative radius of a dish."""
    return lambda x, y: -(x * x + y * y) / (2 * radius)


class Stage:
    def __init__(self, canvas, view=HEAD_ON, origin=(0, 0)):
        self.canvas, self.view, self.origin = canvas, view, origin

    def at(self, x, y):
        """The same stage, measured from another point."""
        return Stage(self.canvas, self.view, (self.origin[0] + x, self.origin[1] + y))

    def face(self, shape, material, edge=None, z=0, relief=None):
        """The top of a part. `relief` gives its height at positions from its centre."""
        window, x, y = self._samples(shape.bounds.grown(2), z)
        if window is None:
            return
        distance = shape.distance(x, y)
        gx, gy = self._gradient(distance)
        coverage = self._coverage(distance, gx, gy)

        cx, cy = shape.bounds.centre
        x, y = np.broadcast_arrays(x - cx, y - cy)
        tilt = edge.profile(distance) if edge else 0
        nx, ny = gx * tilt, gy * tilt
        if relief:
            dx, dy = self._gradient(relief(x, y))
            norm = np.sqrt(1 + dx * dx + dy * dy)
            nx, ny = nx - dx / norm, ny - dy / norm
        self._shade(window, coverage, material, x, y, nx, ny - self.view.lean)

    def wall(self, shape, material, bottom, top, foot=0.45):
        """The sides of a part, which only show from above. `foot` is how much darker they get towards the bottom."""
        drop = (top - bottom) * self.view.rise
        reach = shape.bounds.grown(2)
        window, x, y = self._samples(reach._replace(height=reach.height + drop / self.view.foreshortening), top)
        if window is None or drop == 0:
            return
        distance = shape.distance(x, y)
        gx, gy = self._gradient(distance)
        outline = self._coverage(distance, gx, gy)

        # Each pixel shows the wall under the nearest piece of outline above it.
        span = round(drop / self.canvas.step_y) + 1
        coverage = maximum_filter1d(outline, span, axis=0, mode="constant", origin=(span - 1) // 2)
        rows = np.arange(len(y))[:, None]
        source = np.maximum.accumulate(np.where(outline > 0, rows, 0), axis=0)
        depth = np.clip((rows - source) / span, 0, 1).astype(np.float32)
        just_outside = np.minimum(source + 1, len(y) - 1)  # inside a thin part, the gradient is not to be trusted
        nx = np.take_along_axis(gx / (length(gx, gy) + 1e-6), just_outside, axis=0)

        x = np.broadcast_to(x, nx.shape)
        self._shade(window, coverage, material, x, depth * drop, 0.95 * nx, 0.22 * depth - 0.14, 1 - foot * depth**2)

    def solid(self, shape, material, bottom, top, edge=fillet(2), side=None):
        self.wall(shape, side or material, bottom, top)
        self.face(shape, material, edge, top)

    def shadow(self, shape, height, strength=0.6, z=0):
        """What a part of this height does to the surface at z: a dark contact line, and a soft cast shadow."""
        for share, softness, weight in ((0.12, 0.10, 0.8), (0.55, 0.30, 0.7), (1.0, 0.62, 0.6)):
            self.haze(self.cast(shape, share * height), 0x000000, 0.8 + softness * height, strength * weight, z)

    def cast(self, shape, height):
        """Where the key light throws an outline from this height."""
        return shape.moved(height * self.view.shadow_slant[0], height * self.view.shadow_slant[1])

    def recess(self, shape, depth, strength=0.7, z=0):
        """The shadow that the rim of a hollow throws into it."""
        window, x, y = self._samples(shape.bounds.grown(2), z)
        if window is None:
            return
        distance = shape.distance(x, y)
        shaded = smoothstep(-1.1 * depth, 0.5 * depth, self.cast(shape, depth).distance(x, y))
        self.canvas.blend(window, _BLACK, strength * shaded * self._coverage(distance, *self._gradient(distance)))

    def haze(self, shape, colour, softness, opacity=1, z=0):
        """Plain colour with a soft edge: a shadow, or spilt light."""
        window, x, y = self._samples(shape.bounds.grown(softness + 1), z)
        if window:
            self.canvas.blend(window, display(colour), opacity * smoothstep(softness, -softness, shape.distance(x, y)))

    def fill(self, shape, colour, opacity=1, z=0):
        self.haze(shape, colour, 0.8 * self.canvas.step_x, opacity, z)

    def dim(self, shape, softness, amount, z=0):
        """A shadow that falls only on what this canvas already holds."""
        window, x, y = self._samples(shape.bounds.grown(softness + 1), z)
        if window:
            self.canvas.darken(window, amount * smoothstep(softness, -softness, shape.distance(x, y)))

    def erase(self, shape, softness=0.5, z=0):
        window, x, y = self._samples(shape.bounds.grown(softness + 1), z)
        if window:
            self.canvas.erase(window, smoothstep(softness, -softness, shape.distance(x, y)))

    def print(self, drawing, colour, opacity=1, z=0, blur=0):
        window, x, y = self._samples(drawing.bounds.grown(3 * blur), z)
        if window is None:
            return
        ink = drawing.coverage(x[0], y[:, 0])
        if blur:
            ink = gaussian_filter(ink, blur / self.canvas.step_x)
        self.canvas.blend(window, display(colour), ink * opacity)

    def engrave(self, drawing, colour, z=0):
        """Cut in and filled with paint: the lower lip of each stroke catches the light."""
        self.at(0.3, 0.9 / self.view.foreshortening).print(drawing, 0xFFFFFF, 0.5, z)
        self.print(drawing, colour, 0.95, z)

    def _samples(self, bounds, z):
        """The window that shows `bounds` at height z, with the x of its columns and the y of its rows."""
        (ox, oy), squash, lift = self.origin, self.view.foreshortening, z * self.view.rise
        seen = Rect(bounds.x + ox, (bounds.y + oy) * squash - lift, bounds.width, bounds.height * squash)
        rows, columns = window = self.canvas.window(seen)
        x, y = self.canvas.xs[None, columns] - ox, (self.canvas.ys[rows, None] + lift) / squash - oy
        return (window if min(x.size, y.size) > 1 else None), x, y

    def _steps(self):
        return self.canvas.step_x, self.canvas.step_y / self.view.foreshortening

    def _gradient(self, field):
        step_x, step_y = self._steps()
        return np.gradient(field, axis=1) / step_x, np.gradient(field, axis=0) / step_y

    def _coverage(self, distance, gx, gy):
        step_x, step_y = self._steps()
        return np.clip(0.5 - distance / np.maximum(length(gx * step_x, gy * step_y), step_x), 0, 1)

    def _shade(self, window, coverage, material, x, y, nx, ny, exposure=None):
        seen = coverage > 0
        radiance = material.radiance(x[seen], y[seen], nx[seen], ny[seen])
        if exposure is not None:
            radiance *= exposure[seen]
        colour = np.zeros((3, *coverage.shape), np.float32)
        for plane, values in zip(colour, develop(radiance)):
            plane[seen] = values
        self.canvas.blend(window, colour, coverage)
