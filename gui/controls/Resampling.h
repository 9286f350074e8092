#pragma once

#include <juce_graphics/juce_graphics.h>

/** Stretches the source over an area of the destination, which should be the smallest image that holds that area.
    Both are ARGB. Every pixel of the destination is replaced.

    Shrinking averages all the source pixels under each new one, so fine lines neither shimmer nor blur. Enlarging
    interpolates linearly.
*/
void resample (const juce::Image::BitmapData& source, const juce::Image::BitmapData& destination,
               juce::Rectangle<float> area);
