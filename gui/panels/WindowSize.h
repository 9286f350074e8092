#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The sizes that the window may take in one layout. */
class WindowSize
{
public:
    /** @param workArea  the rectangle around the work areas of all displays */
    WindowSize (float layoutHeight, juce::Rectangle<int> workArea);

    void applyLimitsTo (juce::ComponentBoundsConstrainer&) const;

    /** The allowed size for a stored one, which may come from another layout, a larger screen or a damaged file. The
        width decides. Unless both are positive, this is the design size.
    */
    juce::Rectangle<int> fit (double storedWidth, double storedHeight) const;

private:
    juce::Rectangle<int> minimum, maximum;
};
