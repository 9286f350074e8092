"""Translucent key caps with a bulb behind them."""

from typing import NamedTuple

import numpy as np

from ..render import textures
from ..render.drawing import BOLD, Drawing
from ..render.light import Material, linear
from ..render.shapes import box, smoothstep
from ..render.stage import chamfer, fillet


class Tint(NamedTuple):
    unlit: int
    lit: int
    ink: int  # of the lettering while lit


RED = Tint(0x42201C, 0xFF2A0C, 0x330603)
YELLOW = Tint(0x433C22, 0xFFD23C, 0x2E2002)
GREEN = Tint(0x203828, 0x3CE048, 0x04240C)
BLUE = Tint(0x1F2E42, 0x2E8CFF, 0x04142E)
AMBER = Tint(0x44301A, 0xFF9014, 0x331602)
PURPLE = Tint(0x30243E, 0xA648FF, 0x1C0632)
WHITE = Tint(0x42403A, 0xFFE2AC, 0x2A1E0C)


def _bulb(rect, tint):
    def glow(x, y):
        u, v = 2 * x / rect.width, 2 * y / rect.height - 0.08
        core = np.exp(-2.4 * (u * u + v * v))
        walls = smoothstep(1.12, 0.72, np.abs(u)) * smoothstep(1.15, 0.68, np.abs(v))
        frosting = 1 + 0.05 * textures.noise(x / 1.2, y / 1.2)
        return (linear(tint.lit) * (0.08 + 0.24 * walls + 1.5 * core) + linear(0xFFE0A0) * 0.24 * core**2) * frosting

    return glow


def keycap(stage, rect, text, size, tint, is_lit):
    flank = min(7, 0.11 * rect.height)
    plastic = Material(tint.unlit, gloss=0.03, roughness=0.06, texture=textures.stippled(0.05))
    if is_lit:
        plastic = plastic.but(glow=_bulb(rect, tint))

    stage.face(box(rect, flank), plastic.but(gloss=0.035), chamfer(flank + 1, 0.62))
    top = rect.grown(-flank)
    stage.face(box(top, 0.7 * flank), plastic, fillet(0.4 * flank + 0.6, 0.55),
               relief=lambda x, y: (x * x / top.width + y * y / top.height) * 0.26)

    lettering = Drawing().text(text, rect.centre, size, font=BOLD, tracking=0.03, stretch=0.94)
    stage.print(lettering, *((tint.ink, 0.92) if is_lit else (0xD8D2C4, 0.66)))
