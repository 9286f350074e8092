#include "gui/controls/Filmstrip.h"
#include "gui/controls/Resampling.h"
#include "tests/controls/Frames.h"

namespace
{
/** Resamples an opaque grey picture whose rows are all alike, and returns a row of the result, premultiplied. */
std::vector<int> resampleGreys (const std::vector<int>& greys, float x, float width)
{
    juce::Image source (juce::Image::ARGB, int (greys.size()), 3, false);

    for (int column = 0; const auto grey : greys)
        source.clear ({ column++, 0, 1, 3 }, juce::Colour::greyLevel (float (grey) / 255.0f));

    juce::Image result (juce::Image::ARGB, int (std::ceil (x + width)), 2, false);
    const juce::Image::BitmapData pixels (result, juce::Image::BitmapData::readWrite);
    resample ({ source, juce::Image::BitmapData::readOnly }, pixels, { x, 0.0f, width, 2.0f });

    std::vector<int> row (size_t (pixels.width));

    for (int column = 0; auto& value : row)
        value = pixels.getPixelPointer (column++, 1)[juce::PixelARGB::indexG];

    return row;
}
} // namespace

TEST (Resampling, AveragesWhenShrinkingAndInterpolatesWhenEnlarging)
{
    struct Case
    {
        const char* what;
        std::vector<int> source;
        float x, width;
        std::vector<int> expected;
    };

    for (const auto& [what, source, x, width, expected] : {
             Case { "own size", { 0, 255, 7 }, 0.0f, 3.0f, { 0, 255, 7 } },
             Case { "a hairline survives wherever it lies", { 200, 0, 0, 200 }, 0.0f, 2.0f, { 100, 100 } },
             Case { "an edge stays hard", { 0, 0, 255, 255 }, 0.0f, 2.0f, { 0, 255 } },
             Case { "two thirds", { 30, 90, 210 }, 0.0f, 2.0f, { 50, 170 } },
             Case { "between pixels", { 200, 200, 100, 100 }, 0.5f, 2.0f, { 100, 150, 50 } },
             Case { "double size", { 0, 200 }, 0.0f, 4.0f, { 0, 50, 150, 200 } },
             Case { "white stays white", std::vector (7, 255), 0.0f, 5.0f, std::vector (5, 255) },
         })
        EXPECT_EQ (resampleGreys (source, x, width), expected) << what;
}

TEST (Filmstrip, DrawsAnyFrameOfTheTallestStripAndNoFrameBeyondIt)
{
    Filmstrip reel (Picture::supplyReel456);
    const auto size = reel.getFrameBounds();
    const auto drawn = [&] (int frame)
    { return paintImage (size, [&] (auto& g) { reel.draw (g, size.toFloat(), frame); }); };

    for (const auto frame : { 0, 89, 41 })
        EXPECT_TRUE (looksLike (drawn (frame), frameOf (Picture::supplyReel456, frame))) << frame;

    for (const auto frame : { -1, 90 })
        EXPECT_TRUE (looksLike (drawn (frame), paintImage (size, [] (auto&) {}))) << frame;
}

TEST (Filmstrip, KeepsTheFramesThatItHasDrawnOnlyForTheirOwnPlace)
{
    // At half size, the frames of a reel are few enough in bytes to be kept, and a new place has them drawn anew.
    Filmstrip reel (Picture::supplyReel456);

    for (const auto& area : { juce::Rectangle (302.0f, 171.0f), { 1.5f, 0.0f, 302.0f, 171.0f }, { 151.0f, 85.5f } })
    {
        for (const auto frame : { 0, 89, 41, 0, 89 })
        {
            const auto drawnBy = [&] (Filmstrip& strip) {
                return paintImage ({ 304, 172 }, [&] (auto& g) { strip.draw (g, area, frame); });
            };

            Filmstrip fresh (Picture::supplyReel456);
            EXPECT_TRUE (looksLike (drawnBy (reel), drawnBy (fresh), 0)) << area.toString() << ", frame " << frame;
        }
    }
}

TEST (Filmstrip, UsesEveryPixelOfAScaledDisplay)
{
    Filmstrip logo (Picture::logo);

    const auto drawnAt = [&] (float scale)
    {
        return paintImage ({ 520, 520 },
                           [&] (juce::Graphics& g)
                           {
                               g.addTransform (juce::AffineTransform::scale (scale));
                               logo.draw (g, { 4.0f, 3.0f, 256.0f, 256.0f });
                           });
    };

    // The window moves from a plain display to one at 200 %.
    drawnAt (1.0f);
    EXPECT_TRUE (looksLike (drawnAt (2.0f).getClippedImage ({ 8, 6, 512, 512 }), frameOf (Picture::logo)));
}
