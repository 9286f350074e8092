#pragma once

#include "gui/controls/GuiTimer.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

class PluginProcessor;

/** Lets the user hear what a knob does: while Ctrl and Alt are held, the knob under the mouse stops acting on the
    sound, until both keys are up again.
*/
class MomentaryBypass
{
public:
    /** Takes charge of every control in the panel, at any depth, whose parameter can be suspended. */
    MomentaryBypass (PluginProcessor&, juce::Component& panel);

    /** Restores them all, since nothing would be left to see the keys come up. */
    ~MomentaryBypass();

private:
    void findControls (juce::Component& parent);
    void poll();
    void suspendHoveredControl (juce::Component&);
    void restoreSuspendedControl (juce::Component&);
    void setActive (juce::Component&, bool active);
    bool isSuspended (const juce::Component&) const;

    PluginProcessor& processor;
    std::vector<juce::Component*> controls;
    GuiTimer timer { [this] { poll(); } };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MomentaryBypass)
};
