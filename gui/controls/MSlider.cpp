#include "gui/controls/MSlider.h"

#include <optional>

void MSlider::select (int position)
{
    if (position == getSelected())
        return;

    std::optional<ScopedDragNotification> gesture;

    if (! isHeld())
        gesture.emplace (*this);

    setValue (position, juce::sendNotificationSync);
}

void MSlider::mouseDown (const juce::MouseEvent& event)
{
    // The press opens a gesture that lasts until the release, but only the drags within it are the user's changes.
    Slider::mouseDown (event);
    changingByUser = false;
}

void MSlider::mouseDrag (const juce::MouseEvent& event)
{
    const juce::ScopedValueSetter scope (changingByUser, true);
    Slider::mouseDrag (event);
}

bool MSlider::keyPressed (const juce::KeyPress& key)
{
    const juce::ScopedValueSetter scope (changingByUser, true);
    return Slider::keyPressed (key);
}
