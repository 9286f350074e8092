#pragma once

#include "gui/controls/GuiTimer.h"
#include "gui/panels/Fade.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** Hides a change of the window's height: fades to black, runs an action in the dark, and fades back. */
class TransitionComponent final : public juce::Component
{
public:
    TransitionComponent();

    /** Lays the overlay over the parent and starts to darken it, from wherever an earlier fade has got to. */
    void start (juce::Component& parent);

    void paint (juce::Graphics&) override;

    std::function<void()> action;

private:
    void advance();

    Fade level { 10, false };
    bool darkening = false;
    GuiTimer timer { [this] { advance(); } };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TransitionComponent)
};
