"""What the machine is made of: graphite enamel, aluminium and walnut, lettered in ivory and amber."""

from ..render import textures
from ..render.light import Material, across_lines, across_rings

IVORY = 0xE9E3D2
FADED_IVORY = 0xA9A79F
AMBER = 0xF2B24A
INK = 0x17140F
GAP = 0x050506

ENAMEL = Material(0x3A4046, metal=0.35, gloss=0.012, roughness=0.16, texture=textures.stippled(0.19))
BLACK_ENAMEL = ENAMEL.but(colour=0x1A1B1D, gloss=0.009)
BLACK_PLASTIC = Material(0x101012, gloss=0.034, roughness=0.055)
RUBBER = Material(0x171718, gloss=0.03, roughness=0.11)

CHROME = Material(0xE4E4E6, metal=0.96, roughness=0.025)
STEEL = Material(0xCACACA, metal=0.85, roughness=0.075)
ZINC = STEEL.but(metal=0.65)
DARK_STEEL = STEEL.but(colour=0x6A6B6E)
BRASS = STEEL.but(colour=0xDDB469)
BRUSHED = Material(0xC6C5C1, metal=0.8, roughness=0.09, grain=across_lines, texture=textures.brushed(0.085))
DARK_BRUSHED = BRUSHED.but(colour=0x35373B, metal=0.92, texture=textures.brushed(0.24))
DECK_PLATE = BRUSHED.but(colour=0x727372, metal=0.75, texture=textures.brushed(0.15))
TURNED = Material(0xD6D5D2, metal=0.92, roughness=0.045, grain=across_rings, smear=0.66, texture=textures.turned(0.11))
CHAMPAGNE = TURNED.but(colour=0xE6C484)
DARK_TURNED = TURNED.but(colour=0x3E4044)

UPRIGHT_WALNUT = Material(0x4F2F1C, gloss=0.013, roughness=0.04, texture=lambda x, y: textures.wood(y, x))
LEVEL_WALNUT = UPRIGHT_WALNUT.but(texture=textures.wood)

TAPE = Material(0x5A321B, metal=0.5, gloss=0.02, roughness=0.14, texture=textures.calendered)
