/*
 * Holds the built-in pictures against a table of expected sizes and frame counts, then checks that
 * a loaded picture is shared through JUCE's image cache and that the interface font can be
 * created. The first test walks the catalogue and looks each entry up in the table, so a new or
 * resized picture needs a change in both places.
 */
#include "gui/controls/Artwork.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
// The size of one frame in pixels, and how many of them are stacked from top to bottom in the
// image. The input knob's 151 frames of 160 by 161 make an image 160 wide and 24311 high.
struct Format
{
    int frameWidth, frameHeight, frameCount;
};

using enum Picture;

// The layouts rely on these sizes.
const std::map<Picture, Format> formats {
    { mainFace, { 1568, 510, 1 } },
    { metersOffOverlay, { 1568, 510, 1 } },
    { deckFace, { 1568, 660, 1 } },
    { thruOverlay, { 1568, 660, 1 } },
    { lowerBarFace, { 1568, 354, 1 } },
    { topStrip, { 1568, 50, 1 } },
    { woodStrip, { 1568, 40, 1 } },
    { hissLabel, { 30, 13, 1 } },
    { logo, { 512, 512, 1 } },
    { inputKnob, { 160, 161, 151 } },
    { outputKnob, { 160, 161, 151 } },
    { lowKnob, { 93, 91, 121 } },
    { highKnob, { 92, 90, 121 } },
    { lofiKnob, { 91, 90, 121 } },
    { modulationKnob, { 90, 90, 121 } },
    { delayKnob, { 89, 90, 121 } },
    { blendKnob, { 91, 90, 121 } },
    { screw, { 34, 34, 140 } },
    { screwAtZero, { 34, 34, 1 } },
    { widenerDial, { 58, 38, 3 } },
    { shelfSwitch, { 29, 36, 2 } },
    { modeSwitch, { 28, 36, 2 } },
    { tapeKey, { 118, 93, 2 } },
    { thruKey, { 118, 93, 2 } },
    { ips15Key, { 101, 101, 2 } },
    { ips30Key, { 102, 101, 2 } },
    { formula456Key, { 102, 101, 2 } },
    { formula900Key, { 101, 101, 2 } },
    { flangeKey, { 102, 102, 2 } },
    { wideLamp, { 200, 35, 2 } },
    { wideLampDark, { 200, 35, 1 } },
    { lamp, { 120, 35, 2 } },
    { lampOrange, { 120, 35, 1 } },
    { lampDark, { 120, 35, 1 } },
    { bypassIcon, { 60, 38, 2 } },
    { phaseIcon, { 58, 38, 2 } },
    { compareIcon, { 96, 38, 2 } },
    { compareCopyIcon, { 64, 38, 4 } },
    { menuIcon, { 46, 38, 2 } },
    { saveSizeIcon, { 50, 24, 2 } },
    { saveIcon, { 70, 38, 2 } },
    { saveAsIcon, { 70, 38, 2 } },
    { previousIcon, { 22, 38, 2 } },
    { nextIcon, { 22, 38, 2 } },
    { linkIcon, { 66, 40, 2 } },
    { rawInputIcon, { 50, 35, 2 } },
    { expandDeckIcon, { 33, 26, 2 } },
    { expandLowerBarIcon, { 33, 26, 2 } },
    { blackNeedle, { 269, 122, 140 } },
    { redNeedle, { 269, 122, 140 } },
    { overloadLeftMid, { 404, 203, 1 } },
    { overloadLeftHigh, { 404, 203, 1 } },
    { overloadRightMid, { 403, 203, 1 } },
    { overloadRightHigh, { 403, 203, 1 } },
    { powerLamp, { 136, 75, 1 } },
    { ips30Lamp, { 99, 42, 1 } },
    { loadLamp, { 91, 41, 1 } },
    { preLamp, { 87, 37, 1 } },
    { playLamp, { 109, 37, 1 } },
    { recordLamp, { 109, 37, 1 } },
    { stopLamp, { 94, 37, 1 } },
    { syncLamp, { 90, 42, 1 } },
    { supplyReel456, { 604, 342, 90 } },
    { supplyReel900, { 604, 342, 90 } },
    { takeUpReel456, { 605, 342, 60 } },
    { takeUpReel900, { 605, 342, 60 } },
    { head, { 150, 201, 90 } },
    { headBlock, { 281, 265, 1 } },
};
} // namespace

TEST (Artwork, EveryPictureHasItsSizeAndFrameCount)
{
    // The loop below starts from the catalogue and would not notice a line of the table that no
    // entry uses. The equal counts cover that.
    ASSERT_EQ (Artwork::getCatalogue().size(), formats.size());

    for (const auto& entry : Artwork::getCatalogue())
    {
        SCOPED_TRACE (entry.resourceName);
        // Throws for a picture that the table lacks, which fails the test.
        const auto format = formats.at (entry.picture);
        const auto image = Artwork::decode (entry.picture);

        // Also stops at a picture that could not be decoded, since a null image has no ARGB
        // format.
        ASSERT_TRUE (image.isARGB());
        EXPECT_EQ (entry.frameCount, format.frameCount);
        EXPECT_EQ (image.getWidth(), format.frameWidth);
        EXPECT_EQ (image.getHeight(), format.frameHeight * format.frameCount);
    }
}

TEST (Artwork, APictureIsSharedWhileInUseAndLetGoAfterwards)
{
    auto first = Artwork::load (screw);
    juce::ImageCache::releaseUnusedImages();
    // The comparison is of the shared pixel data, not of colours: a second decoding of the same
    // file would not be equal.
    EXPECT_TRUE (Artwork::load (screw) == first);

    // The mark belongs to the shared data, so a picture decoded anew does not carry it. An address
    // would prove less, as new data may land where the old was.
    first.getProperties()->set ("seen", true);
    // While this reference lasts, the cache counts the picture as used and would keep it.
    first = {};
    juce::ImageCache::releaseUnusedImages();
    EXPECT_FALSE (Artwork::load (screw).getProperties()->contains ("seen"));
}

TEST (Artwork, TheInterfaceFontIsBuiltIn)
{
    const auto typeface = Artwork::createInterfaceTypeface();

    ASSERT_NE (typeface, nullptr);
    // A prefix is enough, so a name with a style after it, such as "Inter Medium", passes too.
    EXPECT_TRUE (typeface->getName().startsWith ("Inter")) << typeface->getName();
}
