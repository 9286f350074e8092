#pragma once

#include "gui/controls/MSlider.h"

#include <optional>

/** Couples two sliders, so that turning one by hand turns the other by the same amount: the opposite way while they
    are linked or Shift is held, the same way with Shift and Alt. Automation and recalled values are never coupled.

    Declare it after both sliders.
*/
class SliderLinker final : private juce::Slider::Listener, private juce::MouseListener
{
public:
    SliderLinker (MSlider& a, MSlider& b);
    ~SliderLinker() override;

    void setLinked (bool shouldBeLinked);

private:
    enum class Chord
    {
        none,
        shiftOnly,
        shiftAlt
    };

    static Chord getHeldChord();

    void mouseDown (const juce::MouseEvent&) override;
    void sliderValueChanged (juce::Slider*) override;
    void sliderDragStarted (juce::Slider*) override;
    void sliderDragEnded (juce::Slider*) override;

    void takeReferences();
    void follow (const MSlider& moved);

    MSlider& sliderA;
    MSlider& sliderB;
    float referenceA = 0.0f, referenceB = 0.0f; // where a coupled move starts from
    bool linked = false;
    Chord chord = Chord::none;

    bool isFollowing = false;
    const juce::Slider* heldSlider = nullptr; // the one in the user's hand, from the start of a gesture to its end
    std::optional<juce::Slider::ScopedDragNotification> followerGesture;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SliderLinker)
};
