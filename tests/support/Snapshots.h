/*
 * Draws components or paint functions into images in memory and compares two such images byte by
 * byte. A test takes one image as the reference and passes both to looksLike(), which allows a
 * small difference in each channel.
 */
#pragma once

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

/** What a function draws on a transparent image. */
inline juce::Image paintImage (juce::Rectangle<int> size, const std::function<void (juce::Graphics&)>& paint)
{
    /* Only the width and height count: a rectangle at (250, 400) still gives an image drawn from
       (0, 0). */
    juce::Image image (juce::Image::ARGB, size.getWidth(), size.getHeight(), true, juce::SoftwareImageType());
    juce::Graphics g (image);
    paint (g);
    return image;
}

inline juce::Image snapshot (juce::Component& component)
{
    return paintImage (component.getLocalBounds(), [&] (auto& g) { component.paintEntireComponent (g, true); });
}

/** The largest difference in any channel of any pixel, from 0 to 255. Both images are ARGB, and of one size. */
inline int largestDifference (const juce::Image& a, const juce::Image& b)
{
    const juce::Image::BitmapData first (a, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData second (b, juce::Image::BitmapData::readOnly);
    int largest = 0;

    for (int y = 0; y < first.height; ++y)
        for (int i = 0; i < first.width * first.pixelStride; ++i)
            largest = std::max (largest, std::abs (first.getLinePointer (y)[i] - second.getLinePointer (y)[i]));

    return largest;
}

inline testing::AssertionResult looksLike (const juce::Image& actual, const juce::Image& expected, int tolerance = 1)
{
    /* This must come first, because largestDifference() walks both images by the first one's
       dimensions and would read past a smaller second one. */
    if (actual.getBounds() != expected.getBounds())
        return testing::AssertionFailure() << "the sizes differ";

    const auto difference = largestDifference (actual, expected);
    return testing::AssertionResult (difference <= tolerance) << "the images differ by up to " << difference;
}
