#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <initializer_list>

/** Turns positions on the artwork into pixels of the component that shows it.

    The machine is 784 design units wide, and at the default size one unit is one pixel. The artwork has twice that
    resolution, so layouts are written in doubled units: the pixel positions of the pictures themselves.
*/
class DesignGrid
{
public:
    static constexpr int designWidth = 784;
    static constexpr float fullWidth = 2 * designWidth; // in doubled units

    /** A rectangle in doubled units. */
    struct Area
    {
        float x, y, width, height;
    };

    /** One row of a layout table. */
    struct Placement
    {
        juce::Component& component;
        Area area;
    };

    /** @param designHeight  the panel's height in design units */
    DesignGrid (const juce::Component& panel, float designHeight)
        : width (float (panel.getWidth())),
          height (float (panel.getHeight())),
          unitsHigh (designHeight)
    {
    }

    float scaleX (float x) const { return x * 0.5f * width / float (designWidth); }
    float scaleY (float y) const { return y * 0.5f * height / unitsHigh; }

    juce::Rectangle<float> scale (Area area) const
    {
        return { scaleX (area.x), scaleY (area.y), scaleX (area.width), scaleY (area.height) };
    }

    /** Every pixel that a picture drawn into the area touches: what to repaint when the picture changes. */
    juce::Rectangle<int> pixelsUnder (Area area) const { return scale (area).getSmallestIntegerContainer(); }

    void place (std::initializer_list<Placement> layout) const
    {
        for (const auto& [component, area] : layout)
            component.setBounds (truncated (scale (area)));
    }

    static juce::Rectangle<int> truncated (juce::Rectangle<float> r)
    {
        return { int (r.getX()), int (r.getY()), int (r.getWidth()), int (r.getHeight()) };
    }

private:
    float width, height, unitsHigh;
};
