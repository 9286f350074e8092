#pragma once

#include "gui/controls/FrameStore.h"

/** Draws one of the embedded pictures, or one frame of it, stretched over an area.

    The frame is filtered down to the screen's own pixels, and the result is kept: drawing the same frame in the same
    place again is a plain copy. The filtered frames go to the FrameStore, where every Filmstrip that draws the picture
    at the same size finds them, so that a turning reel or a swinging needle is filtered only once for all the open
    editors. A strip that the store has no room for keeps only the frame that it drew last, in the same budget. Use one
    Filmstrip for each place in which a picture appears. Only those small images ever reach the graphics card, which
    could not hold the tallest strips. Where the screen is drawn in main memory, a frame that lands on its picture's own
    pixels (most of them, on a display at 200 %) is drawn from the picture itself, and nothing is kept for it.
*/
class Filmstrip
{
public:
    explicit Filmstrip (Picture = Picture::none);

    int getFrameCount() const noexcept { return frameCount; }

    /** The size of one frame in the picture's own pixels; empty if the picture is missing. */
    juce::Rectangle<int> getFrameBounds() const;

    /** The height that keeps a frame's proportions at the given width, rounded down. */
    int getHeightForWidth (int width) const;

    /** Does nothing for a frame that does not exist, at opacity 0, or outside the clip region. It may touch every
        pixel of area.getSmallestIntegerContainer(), so that is what to repaint.
    */
    void draw (juce::Graphics&, juce::Rectangle<float> area, int frame = 0, float opacity = 1.0f);

private:
    juce::Image getFrame (juce::Graphics&, int frame, juce::Rectangle<float> pixelArea, float scale);
    juce::Image getRendered (int frame, juce::Rectangle<float> pixelArea, float scale);
    void render (juce::Image&, int frame, juce::Rectangle<float> pixelArea) const;
    /** Where a frame lies in the strip. */
    juce::Rectangle<int> getSource (int frame) const;

    Picture picture;
    juce::Image strip;
    int frameCount;
    std::shared_ptr<FrameStore> store;

    // The last frame drawn, while the store has no room for the strip but has some for the frame.
    LooseFrame loose;
    FrameStore::Drawer drawer { store };

    JUCE_LEAK_DETECTOR (Filmstrip)
};
