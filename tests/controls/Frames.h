#pragma once

#include "gui/controls/Artwork.h"
#include "tests/support/Snapshots.h"

/** One frame of a picture, at the picture's own size, with its top left corner at a point. */
struct Layer
{
    Picture picture;
    int frame = 0;
    juce::Point<int> at {};
};

inline juce::Image frameOf (Picture picture, int frame = 0)
{
    const auto strip = Artwork::load (picture);
    const auto height = strip.getHeight() / Artwork::getFrameCount (picture);
    return strip.getClippedImage ({ 0, frame * height, strip.getWidth(), height });
}

/** Compares a control with frames that JUCE has stacked, the first at the bottom. */
inline testing::AssertionResult shows (juce::Component& control, const std::vector<Layer>& layers)
{
    const auto stack = [&] (juce::Graphics& g)
    {
        for (const auto& [picture, frame, at] : layers)
            g.drawImageAt (frameOf (picture, frame), at.x, at.y);
    };

    return looksLike (snapshot (control), paintImage (control.getLocalBounds(), stack));
}
