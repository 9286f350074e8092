"""The turning reels."""

from functools import partial

from ..parts import reel, transport
from ..render.canvas import Rect
from ..render.shapes import ring
from ..render.stage import FROM_ABOVE, Stage

SUPPLY_AREA = Rect(97, 110, 604, 342)
TAKE_UP_AREA = Rect(886, 110, 605, 342)


def _reel(area, wheel, formula, picture):
    # The editor draws the reels over the deck, so whatever stands in front of one has to be in its frames too.
    foreground = picture.canvas(area)
    transport.mechanism(Stage(foreground, FROM_ABOVE), is_threaded=True)
    elsewhere = ring(reel.RADIUS + 4, 3 * reel.RADIUS, wheel.centre)
    Stage(foreground, FROM_ABOVE).erase(elsewhere, z=reel.LOWER_FLANGE - reel.FLANGE_THICKNESS / 2)

    for frame in range(picture.frames):
        angle = 20 - 360 / reel.WINDOWS * frame / picture.frames
        stage = Stage(picture.canvas(area), FROM_ABOVE, wheel.centre)
        reel.lower_flange(stage, formula, angle)
        reel.tape_pack(stage, formula, wheel.radius)
        stage.canvas.add(foreground)
        reel.upper_flange(stage, formula, angle)
        reel.hub(stage, angle)
        yield stage.canvas


_supply = partial(_reel, SUPPLY_AREA, transport.SUPPLY)
_take_up = partial(_reel, TAKE_UP_AREA, transport.TAKE_UP)

PAINTERS = {
    "V563_TAPE_reel_L_456_still": partial(_supply, reel.AMBER_456),
    "V563_TAPE_reel_L_900_still": partial(_supply, reel.BLUE_900),
    "V563_TAPE_reel_R_456_still": partial(_take_up, reel.AMBER_456),
    "V563_TAPE_reel_R_900_still": partial(_take_up, reel.BLUE_900),
}
