"""The one studio in which everything is photographed, and how a material answers it.

The studio is stored as what a mirror ball would show, indexed by the x and y of the surface normal (y points down).
A rough surface sees it blurred, and a brushed one sees it smeared across the grain.
"""

from dataclasses import dataclass, replace
from functools import lru_cache
from typing import Callable, Optional

import numpy as np
from scipy.ndimage import gaussian_filter

from .canvas import display
from .shapes import length, smoothstep

KEY_LIGHT = (-0.33, -0.62, 0.71)
GAMMA = 2.2

# Centre x and y, half width and height, brightness
_SOFTBOXES = (
    (-0.24, -0.40, 0.24, 0.15, 2.6),  # the key light, above and to the left,
    (-0.25, -0.36, 0.07, 0.07, 17.0),  # and its hot middle
    (0.40, -0.22, 0.06, 0.06, 8.0),  # a small lamp to the right
    (0.10, -0.80, 0.50, 0.07, 1.5),  # the ceiling
    (-0.62, 0.00, 0.07, 0.34, 1.3),
    (0.58, 0.02, 0.06, 0.36, 0.9),
    (0.22, 0.66, 0.34, 0.06, 0.55),  # bounce from the table
)
_MAP_SIZE = 768
_MAP_REACH = 1.25


def linear(colour):
    """0xRRGGBB as a column of light intensities."""
    return (display(colour) ** GAMMA)[:, None]


def develop(radiance):
    """Light to display values, with the soft shoulder of film."""
    radiance = np.maximum(radiance, 0)
    return (radiance / np.cbrt(1 + radiance * radiance * radiance)) ** (1 / GAMMA)


@lru_cache
def _studio(roughness):
    y, x = np.mgrid[-_MAP_REACH:_MAP_REACH:_MAP_SIZE * 1j, -_MAP_REACH:_MAP_REACH:_MAP_SIZE * 1j].astype(np.float32)
    room = 0.03 + 0.34 * smoothstep(0.30, -0.25, y + 0.25 * x) * smoothstep(0.8, 0.3, length(x, y))
    for cx, cy, half_width, half_height, brightness in _SOFTBOXES:
        bent_x, bent_y = (x - cx) * (1 + 0.5 * y * y), (y - cy) * (1 + 0.5 * x * x)
        extent = ((bent_x / half_width) ** 4 + (bent_y / half_height) ** 4) ** 0.25
        room += brightness * smoothstep(1.1, 0.8, extent)
    return gaussian_filter(room, roughness * _MAP_SIZE / (2 * _MAP_REACH)).ravel()


def _reflection(roughness, nx, ny):
    def index(n):
        return np.clip((n + _MAP_REACH) * (_MAP_SIZE / (2 * _MAP_REACH)), 0, _MAP_SIZE - 1).astype(np.int32)

    return _studio(roughness).take(index(ny) * _MAP_SIZE + index(nx))


def across_lines(x, y):
    return 0, 1


def across_rings(x, y):
    radius = length(x, y) + 1e-3
    return x / radius, y / radius


@dataclass(frozen=True)
class Material:
    colour: int
    metal: float = 0  # the share of the colour that is mirrored instead of scattered
    gloss: float = 0  # the reflectance of a clear coat, seen head on
    roughness: float = 0.1
    grain: Optional[Callable] = None  # the direction across the scratches
    smear: float = 0.5  # how far they tilt the surface
    texture: Optional[Callable] = None
    glow: Optional[Callable] = None  # light of its own

    def but(self, **changes):
        return replace(self, **changes)

    def radiance(self, x, y, nx, ny):
        """The light that leaves points of a part, given from its centre, as three rows."""
        nz = np.sqrt(np.maximum(1 - nx * nx - ny * ny, 0))
        scattered = 0.22 + 1.1 * np.maximum(nx * KEY_LIGHT[0] + ny * KEY_LIGHT[1] + nz * KEY_LIGHT[2], 0)
        mirrored = self._mirrored(x, y, nx, ny)

        light = linear(self.colour) * (scattered * (1 - self.metal) + mirrored * self.metal)
        if self.texture:
            light *= self.texture(x, y)
        if self.gloss:
            light += mirrored * self.gloss * (1 + 5 * (1 - nz) ** 2)
        if self.glow:
            light += self.glow(x, y)
        return light

    def _mirrored(self, x, y, nx, ny):
        if not self.grain:
            return _reflection(self.roughness, nx, ny)

        gx, gy = self.grain(x, y)
        tilts = np.linspace(-1, 1, 17)
        weights = np.exp(-0.9 * tilts**2)
        weights /= weights.sum()
        return sum(float(weight) * _reflection(self.roughness, nx + gx * float(tilt), ny + gy * float(tilt))
                   for tilt, weight in zip(tilts * self.smear, weights))
