#pragma once

#include "tests/support/Snapshots.h"

/** Stands between a component and its window, and is redrawn only where the component asks to be. */
class Screen final : public juce::CachedComponentImage
{
public:
    /** The component owns its screen, and must keep its size. */
    static Screen& attachTo (juce::Component& component)
    {
        auto* screen = new Screen (component);
        component.setCachedComponentImage (screen);
        screen->refresh();
        return *screen;
    }

    /** Redraws what has been asked for since the last call, and returns it. */
    juce::RectangleList<int> refresh()
    {
        if (juce::Graphics g (image); g.reduceClipRegion (dirty))
            owner.paintEntireComponent (g, true);

        return std::exchange (dirty, {});
    }

    testing::AssertionResult isUpToDate()
    {
        refresh();
        return looksLike (image, snapshot (owner));
    }

private:
    explicit Screen (juce::Component& component)
        : owner (component),
          image (juce::Image::ARGB, owner.getWidth(), owner.getHeight(), true, juce::SoftwareImageType())
    {
    }

    void paint (juce::Graphics&) override {}
    void releaseResources() override {}
    bool invalidateAll() override { return invalidate (owner.getLocalBounds()); }

    bool invalidate (const juce::Rectangle<int>& area) override
    {
        dirty.add (area);
        return false;
    }

    juce::Component& owner;
    juce::Image image;
    juce::RectangleList<int> dirty;
};
