/*
 * Finds the built-in resource behind a Picture and decodes it for drawing. A request goes from the
 * picture to its catalogue row, by the row's name to the resource's bytes, and from there to
 * JUCE's decoder. load() looks in JUCE's image cache before it takes the last step, while decode()
 * takes it on each call. The typeface comes from the same resources, but by a fixed name and
 * without the catalogue.
 */
#include "gui/controls/Artwork.h"

#include "resources/Resources.h"

#include <algorithm>
#include <array>

namespace Artwork
{
namespace
{
// A new Picture needs a row here, and the compiler does not notice if it is missing:
// getFrameCount() then gives 0 and load() a null image. The rows may stand in any order, since
// they are searched, but of two rows for one picture only the first is found.
constexpr std::array catalogue {
    Entry { Picture::mainFace, "_V563_background_main_png", 1 },
    Entry { Picture::metersOffOverlay, "V563_X_overlay_VU_pwr_OFF_png", 1 },
    Entry { Picture::deckFace, "_V563_background_fx_png", 1 },
    Entry { Picture::thruOverlay, "V563_TAPE_THRU_overlay_png", 1 },
    Entry { Picture::lowerBarFace, "_V563_background_bar_png", 1 },
    Entry { Picture::topStrip, "_V563_background_lowfx_png", 1 },
    Entry { Picture::woodStrip, "_V563_background_main_woodbar_png", 1 },
    Entry { Picture::hissLabel, "V563_X_overlay_HISS_png", 1 },
    Entry { Picture::logo, "logo_png", 1 },

    Entry { Picture::inputKnob, "V563_KNBIG_IN_png", 151 },
    Entry { Picture::outputKnob, "V563_KNBIG_OUT_png", 151 },
    Entry { Picture::lowKnob, "V563_KNsml_LO_png", 121 },
    Entry { Picture::highKnob, "V563_KNsml_HI_png", 121 },
    Entry { Picture::lofiKnob, "V563_KNsmlFX1_png", 121 },
    Entry { Picture::modulationKnob, "V563_KNsmlFX2_png", 121 },
    Entry { Picture::delayKnob, "V563_KNsmlFX3_png", 121 },
    Entry { Picture::blendKnob, "V563_KNsmlFX4_png", 121 },
    Entry { Picture::screw, "V563_KNsml_SCREW_png", 140 },
    Entry { Picture::screwAtZero, "V563_KNsml_SCREW_OVERLAP_png", 1 },
    Entry { Picture::widenerDial, "SLD_04_stereo_png", 3 },
    Entry { Picture::shelfSwitch, "V563_SWITCH_png", 2 },
    Entry { Picture::modeSwitch, "V563_SWITCH_FX_png", 2 },

    Entry { Picture::tapeKey, "V563_BTN_TAPE_png", 2 },
    Entry { Picture::thruKey, "V563_BTN_THRU_png", 2 },
    Entry { Picture::ips15Key, "V563_BTN_15_png", 2 },
    Entry { Picture::ips30Key, "V563_BTN_30_png", 2 },
    Entry { Picture::formula456Key, "V563_BTN_456_png", 2 },
    Entry { Picture::formula900Key, "V563_BTN_900_png", 2 },
    Entry { Picture::flangeKey, "V563_BTN_FX_png", 2 },
    Entry { Picture::wideLamp, "V563_LED_M_BTN_png", 2 },
    Entry { Picture::wideLampDark, "V563_LED_M_BTN_OFF_png", 1 },
    Entry { Picture::lamp, "V563_LED_L_BTN_png", 2 },
    Entry { Picture::lampOrange, "V563_LED_BTN_orange_png", 1 },
    Entry { Picture::lampDark, "V563_LED_L_BTN_OFF_png", 1 },

    Entry { Picture::bypassIcon, "ICON_01_bypass_png", 2 },
    Entry { Picture::phaseIcon, "ICON_02_phase_png", 2 },
    Entry { Picture::compareIcon, "ICON_11_state_switch_png", 2 },
    Entry { Picture::compareCopyIcon, "ICON_12_state_copy_png", 4 },
    Entry { Picture::menuIcon, "ICON_15_menu_png", 2 },
    Entry { Picture::saveSizeIcon, "S_button_png", 2 },
    Entry { Picture::saveIcon, "ICON_06_save_png", 2 },
    Entry { Picture::saveAsIcon, "ICON_10_save_as_png", 2 },
    Entry { Picture::previousIcon, "ICON_07_arrow_LEFT_png", 2 },
    Entry { Picture::nextIcon, "ICON_09_arrow_RIGHT_png", 2 },
    Entry { Picture::linkIcon, "V563_LED_BTN_lock_IO_png", 2 },
    Entry { Picture::rawInputIcon, "V563_BTN_rawIN_png", 2 },
    Entry { Picture::expandDeckIcon, "V563_XPND_REELS_png", 2 },
    Entry { Picture::expandLowerBarIcon, "V563_XPND_FX_png", 2 },

    Entry { Picture::blackNeedle, "V563_VU_needle_BLK_png", 140 },
    Entry { Picture::redNeedle, "V563_VU_needle_RED_png", 140 },
    Entry { Picture::overloadLeftMid, "V563_VU_overload_L_mid_png", 1 },
    Entry { Picture::overloadLeftHigh, "V563_VU_overload_L_high_png", 1 },
    Entry { Picture::overloadRightMid, "V563_VU_overload_R_mid_png", 1 },
    Entry { Picture::overloadRightHigh, "V563_VU_overload_R_high_png", 1 },

    Entry { Picture::powerLamp, "V563_LED_panel_POWER_png", 1 },
    Entry { Picture::ips30Lamp, "V563_LED_panel_30_IPS_png", 1 },
    Entry { Picture::loadLamp, "V563_LED_panel_LOAD_png", 1 },
    Entry { Picture::preLamp, "V563_LED_panel_PRE_png", 1 },
    Entry { Picture::playLamp, "V563_LED_panel_PLAY_png", 1 },
    Entry { Picture::recordLamp, "V563_LED_panel_RECORD_png", 1 },
    Entry { Picture::stopLamp, "V563_LED_panel_STOP_png", 1 },
    Entry { Picture::syncLamp, "V563_LED_panel_SYNC_png", 1 },
    Entry { Picture::supplyReel456, "V563_TAPE_reel_L_456_still_png", 90 },
    Entry { Picture::supplyReel900, "V563_TAPE_reel_L_900_still_png", 90 },
    Entry { Picture::takeUpReel456, "V563_TAPE_reel_R_456_still_png", 60 },
    Entry { Picture::takeUpReel900, "V563_TAPE_reel_R_900_still_png", 60 },
    Entry { Picture::head, "V563_TAPE_head_still_png", 90 },
    Entry { Picture::headBlock, "V563_TAPE_head_module_png", 1 },
};

const Entry* findEntry (Picture picture)
{
    // Compares the `picture` member of each row. Picture::none has no row and so ends in a null
    // pointer, which callers must check.
    const auto found = std::ranges::find (catalogue, picture, &Entry::picture);
    // The pointer leads into a constant table, so it stays valid for as long as the program runs.
    return found != catalogue.end() ? &*found : nullptr;
}

std::span<const std::byte> findBytes (Picture picture)
{
    const auto* entry = findEntry (picture);
    // A picture without a row gives an empty span, which load() tests for.
    return entry != nullptr ? findResource (entry->resourceName) : std::span<const std::byte>();
}
} // namespace

juce::Span<const Entry> getCatalogue()
{
    // A view of the table, not a copy; it never dangles, because the table is static.
    return catalogue;
}

int getFrameCount (Picture picture)
{
    const auto* entry = findEntry (picture);
    return entry != nullptr ? entry->frameCount : 0;
}

juce::Image load (Picture picture)
{
    const auto bytes = findBytes (picture);

    // Must come before the key is made: without bytes there is no address to tell pictures apart,
    // and all those without a row would share one key.
    if (bytes.empty())
        return {};

    // The address of the encoded bytes serves as the cache key. It differs from one resource to
    // the next, and it works as long as findResource() returns the same address for a name each
    // time.
    const auto key = juce::int64 (reinterpret_cast<std::intptr_t> (bytes.data()));
    auto image = juce::ImageCache::getFromHashCode (key);

    // A miss is normal on first use, and again after the cache has dropped an image that nobody
    // held. The new image is stored under the same key, so the next caller finds it.
    if (image.isNull())
    {
        image = decode (picture);
        juce::ImageCache::addImageToCache (image, key);
    }

    // A juce::Image is a handle to shared pixels. Drawing into the returned image would change it
    // for every other holder and for the cache, so make a copy first.
    return image;
}

juce::Image decode (Picture picture)
{
    const auto bytes = findBytes (picture);
    // Decodes the whole strip with all its frames into one image.
    const auto image = juce::ImageFileFormat::loadFrom (bytes.data(), bytes.size());

    // The decoder may return a native image, or one without an alpha channel. After both
    // conversions, callers can count on pixels in main memory with four channels, whatever the
    // platform or the picture.
    return juce::SoftwareImageType().convert (image).convertedToFormat (juce::Image::ARGB);
}

juce::Typeface::Ptr createInterfaceTypeface()
{
    // Loaded from memory, so the text does not depend on the fonts installed on the computer. Each
    // call creates a typeface anew, so callers should keep the result.
    const auto bytes = findResource ("Inter_Medium_otf");
    return juce::Typeface::createSystemTypefaceFor (bytes.data(), bytes.size());
}
} // namespace Artwork
