"""Surface patterns. Each maps positions to a factor on the material's colour, the same on every run."""

import numpy as np

from .shapes import length, smoothstep

_SIZE = 256
_LATTICE = np.random.RandomState(563).uniform(-1, 1, _SIZE * _SIZE).astype(np.float32)


def noise(x, y):
    """Smooth noise within -1..1, with features one unit across."""
    x0, y0 = np.floor(x), np.floor(y)
    tx, ty = smoothstep(0, 1, x - x0), smoothstep(0, 1, y - y0)
    column, row = x0.astype(np.int32), y0.astype(np.int32)

    def along(row):
        start = row % _SIZE * _SIZE
        return _LATTICE[start + column % _SIZE] * (1 - tx) + _LATTICE[start + (column + 1) % _SIZE] * tx

    return along(row) * (1 - ty) + along(row + 1) * ty


def brushed(depth):
    def texture(x, y):
        lines = noise(x / 170, y / 0.7) + 0.8 * noise(x / 23, y / 0.55 + 40) + 0.35 * noise(x / 420, y / 4 + 90)
        return 1 + depth * lines

    return texture


def turned(depth, pitch=0.8):
    """The rings that a lathe leaves. They look the same at every angle."""
    radii = np.arange(0, 512, 0.1, dtype=np.float32)
    rings = 1 + depth * (noise(radii / pitch, radii * 0) + 0.5 * noise(radii / (5 * pitch), radii * 0 + 7))
    return lambda x, y: rings.take((length(x, y) * 10).astype(np.int32), mode="clip")


def stippled(depth):
    """Textured enamel, a little uneven with age."""
    return lambda x, y: 1 + depth * (noise(x / 1.1, y / 1.1) + 0.5 * noise(x / 2.3 + 9, y / 2.3)
                                     + 0.26 * noise(x / 90, y / 70 + 5))


def calendered(x, y):
    """Tape is never quite flat, so its sheen comes and goes along its length."""
    return 1 + 0.45 * noise(x / 110 + y / 70, y / 60) + 0.08 * noise(x / 300, y / 1.2)


def wood(along, across):
    """Flat-sawn walnut: growth rings that wander, streaks between them, and open pores."""
    wander = 17 * noise(along / 330, across / 55 + 3) + 3.5 * noise(along / 95, across / 19) \
        + 0.5 * noise(along / 14, across / 5)
    position = across + wander
    years = position / 7.5 + 1.1 * noise(position / 17, along / 900 + 11)
    phase = years - np.floor(years)
    late_wood = smoothstep(0.35, 0.88, phase) * smoothstep(1, 0.88, phase)
    streaks = 0.42 * noise(along / 380 + 20, position / 13) + 0.20 * noise(along / 70, position / 1.3)
    pores = smoothstep(0.35, 0.85, noise(along / 7 + 50, position / 0.75))
    tone = np.exp(streaks - 0.52 * late_wood - 0.48 * pores + 0.25)
    return np.stack([tone, tone**1.16, tone**1.22])
