/*
 * Draws a frame of a vertical strip by way of an image made for the exact screen pixels it covers.
 * draw() converts the area to physical pixels, getFrame() picks the source, and render() filters a
 * frame where no finished one is at hand. Finished frames come from the shared store or, failing
 * that, from the one loose frame held here.
 */
#include "gui/controls/Filmstrip.h"

#include "gui/controls/Resampling.h"

// Each initialiser reads members set before it, so the declaration order matters. A picture that
// fails to load has 0 frames, which makes draw() return at once.
Filmstrip::Filmstrip (Picture pictureIn)
    : picture (pictureIn),
      strip (Artwork::load (picture)),
      frameCount (strip.isValid() ? Artwork::getFrameCount (picture) : 0),
      store (FrameStore::getShared())
{
}

juce::Rectangle<int> Filmstrip::getFrameBounds() const
{
    return frameCount > 0 ? juce::Rectangle (strip.getWidth(), strip.getHeight() / frameCount) : juce::Rectangle<int>();
}

int Filmstrip::getHeightForWidth (int width) const
{
    const auto frame = getFrameBounds();
    // Multiplied before dividing, to keep the precision: a frame of 100 by 40 at width 55 gives
    // 2200 / 100 = 22.
    return frame.isEmpty() ? 0 : frame.getHeight() * width / frame.getWidth();
}

void Filmstrip::draw (juce::Graphics& g, juce::Rectangle<float> area, int frame, float opacity)
{
    if (! juce::isPositiveAndBelow (frame, frameCount) || opacity <= 0.0f || area.isEmpty()
        || ! g.clipRegionIntersects (area.getSmallestIntegerContainer()))
        return;

    const auto scale = g.getInternalContext().getPhysicalPixelScaleFactor();
    drawer.moveTo (scale);
    const auto pixelArea = area * scale;
    // Only the fraction of a pixel stays in the area passed on: a left edge at 20.5 becomes 0.5
    // with origin 20. Places that share size and fraction can thus share frames.
    const auto origin = pixelArea.getSmallestIntegerContainer().getPosition().toFloat();

    const auto image = getFrame (g, frame, pixelArea - origin, scale);

    // The filtering is done. Low quality makes this a copy, even where a scaled display has us start between pixels.
    const juce::Graphics::ScopedSaveState savedState (g);
    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
    g.setOpacity (std::min (opacity, 1.0f));
    g.drawImageTransformed (image, juce::AffineTransform::translation (origin).scaled (1.0f / scale));
}

juce::Image Filmstrip::getFrame (juce::Graphics& g, int frame, juce::Rectangle<float> pixelArea, float scale)
{
    // Where the screen is drawn from main memory, a frame of the picture's own size is drawn from the picture itself.
    if (pixelArea == getFrameBounds().toFloat()
        && dynamic_cast<juce::LowLevelGraphicsSoftwareRenderer*> (&g.getInternalContext()) != nullptr)
    {
        // The loose frame is not needed here, and its bytes count against the shared budget.
        loose.release();
        return strip.getClippedImage (getSource (frame));
    }

    return getRendered (frame, pixelArea, scale);
}

juce::Image Filmstrip::getRendered (int frame, juce::Rectangle<float> pixelArea, float scale)
{
    // Asked before the loose frame is looked at, since this call also counts the draw, by which
    // the strip may yet earn its place.
    if (auto* frames = store->find (picture, pixelArea, frameCount, scale))
    {
        loose.release();
        // A reference, so that the frame filtered below stays in the store.
        auto& image = (*frames)[size_t (frame)];

        if (! image.isValid())
            render (image, frame, pixelArea);

        return image;
    }

    if (loose.image.isValid() && pixelArea == loose.area && frame == loose.frame)
        return loose.image;

    // With no room even for one frame, it is filtered for this draw alone.
    if (! loose.keep (store, picture, pixelArea))
    {
        juce::Image image;
        render (image, frame, pixelArea);
        return image;
    }

    render (loose.image, frame, pixelArea);
    loose.area = pixelArea;
    loose.frame = frame;
    return loose.image;
}

void Filmstrip::render (juce::Image& image, int frame, juce::Rectangle<float> pixelArea) const
{
    const auto size = pixelArea.getSmallestIntegerContainer();

    // An image not yet made has empty bounds and so is created here. Its pixels start out
    // undefined, so resample() has to write them all.
    if (image.getBounds() != size)
        image = juce::Image (juce::Image::ARGB, size.getWidth(), size.getHeight(), false);

    const auto source = getSource (frame);

    resample ({ strip, source.getX(), source.getY(), source.getWidth(), source.getHeight() },
              { image, juce::Image::BitmapData::writeOnly }, pixelArea);
}

juce::Rectangle<int> Filmstrip::getSource (int frame) const
{
    const auto bounds = getFrameBounds();
    // With frames 40 high, frame 3 starts at row 120.
    return bounds.withY (frame * bounds.getHeight());
}
