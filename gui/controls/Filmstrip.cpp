#include "gui/controls/Filmstrip.h"

#include "gui/controls/Resampling.h"

namespace
{
// Enough for all the frames of a reel at the editor's default size, and a little larger.
constexpr juce::int64 maximumKeptBytes = 32 << 20;
} // namespace

Filmstrip::Filmstrip (Picture picture)
    : strip (Artwork::load (picture)),
      frameCount (strip.isValid() ? Artwork::getFrameCount (picture) : 0)
{
}

juce::Rectangle<int> Filmstrip::getFrameBounds() const
{
    return frameCount > 0 ? juce::Rectangle (strip.getWidth(), strip.getHeight() / frameCount) : juce::Rectangle<int>();
}

int Filmstrip::getHeightForWidth (int width) const
{
    const auto frame = getFrameBounds();
    return frame.isEmpty() ? 0 : frame.getHeight() * width / frame.getWidth();
}

void Filmstrip::draw (juce::Graphics& g, juce::Rectangle<float> area, int frame, float opacity)
{
    if (! juce::isPositiveAndBelow (frame, frameCount) || opacity <= 0.0f || area.isEmpty()
        || ! g.clipRegionIntersects (area.getSmallestIntegerContainer()))
        return;

    const auto scale = g.getInternalContext().getPhysicalPixelScaleFactor();
    const auto pixelArea = area * scale;
    const auto origin = pixelArea.getSmallestIntegerContainer().getPosition().toFloat();

    const auto& image = getRendered (frame, pixelArea - origin);

    // The filtering is done. Low quality makes this a copy, even where a scaled display has us start between pixels.
    const juce::Graphics::ScopedSaveState savedState (g);
    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
    g.setOpacity (std::min (opacity, 1.0f));
    g.drawImageTransformed (image, juce::AffineTransform::translation (origin).scaled (1.0f / scale));
}

const juce::Image& Filmstrip::getRendered (int frame, juce::Rectangle<float> pixelArea)
{
    const auto size = pixelArea.getSmallestIntegerContainer();

    if (pixelArea != renderedArea)
    {
        const auto bytesForAllFrames = juce::int64 (size.getWidth()) * size.getHeight() * 4 * frameCount;
        rendered.assign (bytesForAllFrames <= maximumKeptBytes ? size_t (frameCount) : 1, {});
        renderedArea = pixelArea;
        renderedFrame = -1;
    }

    const bool keepsAll = rendered.size() > 1;
    auto& image = rendered[keepsAll ? size_t (frame) : 0];

    if (keepsAll ? ! image.isValid() : frame != renderedFrame)
    {
        if (image.getBounds() != size)
            image = juce::Image (juce::Image::ARGB, size.getWidth(), size.getHeight(), false);

        const auto source = getFrameBounds();

        resample ({ strip, 0, frame * source.getHeight(), source.getWidth(), source.getHeight() },
                  { image, juce::Image::BitmapData::writeOnly }, pixelArea);

        renderedFrame = frame;
    }

    return image;
}
