#pragma once

#include "gui/controls/GuiTimer.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** Fades a slider's value box in while the mouse is over the slider, and out a second after it has left. */
class TextBoxFader final : public juce::MouseListener
{
public:
    /** Takes over a box, which starts hidden. The slider owns it, and may replace it at any time. */
    void setTextBox (juce::Label&);

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;

private:
    void fadeIn();
    void linger();
    void fadeOut();

    void stepOpacity (int tenths);

    juce::Component::SafePointer<juce::Label> textBox;
    int opacityTenths = 0;
    bool hovered = false; // also throughout a drag, since the mouse leaves a component only once it is released

    GuiTimer fadeInTimer { [this] { fadeIn(); } };
    GuiTimer lingerTimer { [this] { linger(); } };
    GuiTimer fadeOutTimer { [this] { fadeOut(); } };
};
