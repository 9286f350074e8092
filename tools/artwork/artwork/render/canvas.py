"""Oversampled pixels. Layers blend in display values, as they do in the editor, so a picture split into a face and
its overlays looks the same as one painted whole."""

import copy
from typing import NamedTuple

import numpy as np


class Rect(NamedTuple):
    x: float
    y: float
    width: float
    height: float

    @staticmethod
    def around(x, y, width, height):
        return Rect(x - width / 2, y - height / 2, width, height)

    @staticmethod
    def between(left, top, right, bottom):
        return Rect(left, top, right - left, bottom - top)

    @property
    def right(self):
        return self.x + self.width

    @property
    def bottom(self):
        return self.y + self.height

    @property
    def centre(self):
        return self.x + self.width / 2, self.y + self.height / 2

    def grown(self, margin):
        return Rect(self.x - margin, self.y - margin, self.width + 2 * margin, self.height + 2 * margin)

    def moved(self, dx, dy):
        return self._replace(x=self.x + dx, y=self.y + dy)

    def joined(self, other):
        left, top = min(self.x, other.x), min(self.y, other.y)
        return Rect.between(left, top, max(self.right, other.right), max(self.bottom, other.bottom))


def display(colour):
    """0xRRGGBB as three display values."""
    return np.array([colour >> 16, colour >> 8 & 255, colour & 255], np.float32) / 255


class Canvas:
    def __init__(self, width, height, area, oversampling):
        self.area = area
        self.oversampling = oversampling
        self.planes = np.zeros((4, height * oversampling, width * oversampling), np.float32)  # premultiplied RGBA
        self.step_x = area.width / (width * oversampling)
        self.step_y = area.height / (height * oversampling)
        self.xs = (area.x + (np.arange(width * oversampling) + 0.5) * self.step_x).astype(np.float32)
        self.ys = (area.y + (np.arange(height * oversampling) + 0.5) * self.step_y).astype(np.float32)

    def copy(self):
        return copy.deepcopy(self)

    def window(self, rect):
        """The rows and columns that `rect` covers."""
        rows = np.searchsorted(self.ys, (rect.y, rect.bottom))
        columns = np.searchsorted(self.xs, (rect.x, rect.right))
        return slice(*rows), slice(*columns)

    def blend(self, window, colour, alpha):
        """Paints over a window. `colour` is three display values, or three planes of them."""
        planes = self.planes[:, window[0], window[1]]
        planes *= 1 - alpha
        planes[:3] += (colour[:, None, None] if colour.ndim == 1 else colour) * alpha
        planes[3] += alpha

    def darken(self, window, amount):
        """Dims what is there, and leaves empty pixels empty."""
        self.planes[:3, window[0], window[1]] *= 1 - amount

    def erase(self, window, amount):
        self.planes[:, window[0], window[1]] *= 1 - amount

    def add(self, layer):
        self.planes *= 1 - layer.planes[3]
        self.planes += layer.planes

    def pixels(self):
        """Rows of straight 8-bit RGBA at the final size, all zero where nothing shows."""
        n = self.oversampling
        planes = sum(self.planes[:, row::n, column::n] for row in range(n) for column in range(n)) / n**2
        planes[:3] /= np.maximum(planes[3], 1e-6)
        pixels = np.rint(np.clip(planes, 0, 1) * 255).astype(np.uint8).transpose(1, 2, 0).copy()
        pixels[pixels[..., 3] == 0] = 0
        return pixels
