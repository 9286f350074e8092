"""Every picture that the plug-in embeds. A filmstrip stacks its frames from the top down."""

from typing import NamedTuple

from .render.canvas import Canvas, Rect


class Format(NamedTuple):
    width: int
    height: int  # of one frame
    frames: int = 1

    def canvas(self, area=None):
        """An empty frame that shows `area`, which is stretched to fit just as the editor will stretch it back."""
        oversampling = 2 if self.width > 200 else 4
        return Canvas(self.width, self.height, area or Rect(0, 0, self.width, self.height), oversampling)

    def centred_canvas(self, width=None, height=None):
        """An empty frame with the origin in its middle, which the editor shows at the given size."""
        return self.canvas(Rect.around(0, 0, width or self.width, height or self.height))


CATALOGUE = {
    # Faces and their overlays
    "_V563_background_lowfx": Format(1568, 50),
    "_V563_background_fx": Format(1568, 660),
    "_V563_background_main": Format(1568, 510),
    "_V563_background_bar": Format(1568, 354),
    "_V563_background_main_woodbar": Format(1568, 40),
    "V563_TAPE_THRU_overlay": Format(1568, 660),
    "V563_X_overlay_VU_pwr_OFF": Format(1568, 510),
    "V563_X_overlay_HISS": Format(30, 13),
    "logo": Format(512, 512),
    # Knobs and switches
    "V563_KNBIG_IN": Format(160, 161, 151),
    "V563_KNBIG_OUT": Format(160, 161, 151),
    "V563_KNsml_LO": Format(93, 91, 121),
    "V563_KNsml_HI": Format(92, 90, 121),
    "V563_KNsmlFX1": Format(91, 90, 121),
    "V563_KNsmlFX2": Format(90, 90, 121),
    "V563_KNsmlFX3": Format(89, 90, 121),
    "V563_KNsmlFX4": Format(91, 90, 121),
    "V563_KNsml_SCREW": Format(34, 34, 140),
    "V563_KNsml_SCREW_OVERLAP": Format(34, 34),
    "V563_SWITCH": Format(29, 36, 2),
    "V563_SWITCH_FX": Format(28, 36, 2),
    # Lit keys and lamps
    "V563_BTN_TAPE": Format(118, 93, 2),
    "V563_BTN_THRU": Format(118, 93, 2),
    "V563_BTN_15": Format(101, 101, 2),
    "V563_BTN_30": Format(102, 101, 2),
    "V563_BTN_900": Format(101, 101, 2),
    "V563_BTN_456": Format(102, 101, 2),
    "V563_BTN_FX": Format(102, 102, 2),
    "V563_LED_M_BTN": Format(200, 35, 2),
    "V563_LED_M_BTN_OFF": Format(200, 35),
    "V563_LED_L_BTN": Format(120, 35, 2),
    "V563_LED_L_BTN_OFF": Format(120, 35),
    "V563_LED_BTN_orange": Format(120, 35),
    # Icons
    "ICON_01_bypass": Format(60, 38, 2),
    "ICON_02_phase": Format(58, 38, 2),
    "ICON_06_save": Format(70, 38, 2),
    "ICON_07_arrow_LEFT": Format(22, 38, 2),
    "ICON_09_arrow_RIGHT": Format(22, 38, 2),
    "ICON_10_save_as": Format(70, 38, 2),
    "ICON_11_state_switch": Format(96, 38, 2),
    "ICON_12_state_copy": Format(64, 38, 4),
    "ICON_15_menu": Format(46, 38, 2),
    "SLD_04_stereo": Format(58, 38, 3),
    "S_button": Format(50, 24, 2),
    "V563_LED_BTN_lock_IO": Format(66, 40, 2),
    "V563_BTN_rawIN": Format(50, 35, 2),
    "V563_XPND_REELS": Format(33, 26, 2),
    "V563_XPND_FX": Format(33, 26, 2),
    # Meters
    "V563_VU_needle_BLK": Format(269, 122, 140),
    "V563_VU_needle_RED": Format(269, 122, 140),
    "V563_VU_overload_L_mid": Format(404, 203),
    "V563_VU_overload_L_high": Format(404, 203),
    "V563_VU_overload_R_mid": Format(403, 203),
    "V563_VU_overload_R_high": Format(403, 203),
    # Tape deck
    "V563_LED_panel_POWER": Format(136, 75),
    "V563_LED_panel_30_IPS": Format(99, 42),
    "V563_LED_panel_LOAD": Format(91, 41),
    "V563_LED_panel_PRE": Format(87, 37),
    "V563_LED_panel_PLAY": Format(109, 37),
    "V563_LED_panel_RECORD": Format(109, 37),
    "V563_LED_panel_STOP": Format(94, 37),
    "V563_LED_panel_SYNC": Format(90, 42),
    "V563_TAPE_reel_L_900_still": Format(604, 342, 90),
    "V563_TAPE_reel_L_456_still": Format(604, 342, 90),
    "V563_TAPE_reel_R_900_still": Format(605, 342, 60),
    "V563_TAPE_reel_R_456_still": Format(605, 342, 60),
    "V563_TAPE_head_still": Format(150, 201, 90),
    "V563_TAPE_head_module": Format(281, 265),
}
