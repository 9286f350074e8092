#pragma once

#include "gui/controls/HitArea.h"

/** The slider behind every knob and picture switch. */
class MSlider : public WithHitArea<juce::Slider>
{
public:
    using WithHitArea::WithHitArea;

    /** Tells a listener whether the change it is hearing of was made by hand (a drag, the wheel, a key, a typed value)
        rather than by the host or a preset. Automation that arrives while the mouse is held down does not count.
    */
    bool isBeingChangedByUser() const noexcept { return changingByUser; }

    /** Moves a switch on the user's behalf, as one gesture that the host can record. */
    void select (int position);
    int getSelected() const { return int (getValue()); }

    /** True from a press that the slider took to its release. The host is in a gesture all that time. */
    bool isHeld() const noexcept { return getThumbBeingDragged() >= 0; }

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    bool keyPressed (const juce::KeyPress&) override;
    void startedDragging() override { changingByUser = true; }
    void stoppedDragging() override { changingByUser = false; }

private:
    bool changingByUser = false;
};
