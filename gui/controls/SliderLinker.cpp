/*
 * Couples two sliders by listening to both: when the user moves one while they are linked or a key
 * chord is held, the other is set from a pair of reference values. A change that isn't coupled
 * retakes those references, so the next coupled move starts from where both sliders stand. Setting
 * the follower calls back into this same listener, where isFollowing cuts the loop short.
 */
#include "gui/controls/SliderLinker.h"

SliderLinker::SliderLinker (MSlider& a, MSlider& b) : sliderA (a), sliderB (b)
{
    for (auto* slider : { &sliderA, &sliderB })
    {
        slider->addListener (this);
        slider->addMouseListener (this, true);
    }
}

SliderLinker::~SliderLinker()
{
    for (auto* slider : { &sliderA, &sliderB })
    {
        slider->removeListener (this);
        slider->removeMouseListener (this);
    }
}

void SliderLinker::setLinked (bool shouldBeLinked)
{
    linked = shouldBeLinked;
    takeReferences();
}

SliderLinker::Chord SliderLinker::getHeldChord()
{
    const auto keys = juce::ModifierKeys::getCurrentModifiers();

    if (! keys.isShiftDown() || keys.isCtrlDown())
        return Chord::none;

    return keys.isAltDown() ? Chord::shiftAlt : Chord::shiftOnly;
}

void SliderLinker::mouseDown (const juce::MouseEvent&)
{
    const auto previousChord = std::exchange (chord, getHeldChord());

    // A press with a chord held, or one that finds the chord changed, measures afresh from the
    // present values.
    if (chord != Chord::none || chord != previousChord)
        takeReferences();
}

void SliderLinker::sliderValueChanged (juce::Slider* slider)
{
    if (isFollowing)
        return;

    const auto& moved = slider == &sliderA ? sliderA : sliderB;
    const auto byUser = moved.isBeingChangedByUser() && (heldSlider == nullptr || heldSlider == slider);
    const auto previousChord = std::exchange (chord, getHeldChord());

    // When the chord changes in mid-drag, this move only retakes the references; otherwise the
    // follower would jump to a place measured under the old chord.
    if (byUser && chord == previousChord && (linked || chord != Chord::none))
        follow (moved);
    else
        takeReferences();
}

void SliderLinker::sliderDragStarted (juce::Slider* slider)
{
    if (! isFollowing)
        heldSlider = slider;
}

void SliderLinker::sliderDragEnded (juce::Slider* slider)
{
    if (slider == heldSlider)
    {
        heldSlider = nullptr;
        followerGesture.reset();
    }
}

void SliderLinker::takeReferences()
{
    referenceA = float (sliderA.getValue());
    referenceB = float (sliderB.getValue());
}

void SliderLinker::follow (const MSlider& moved)
{
    const juce::ScopedValueSetter scope (isFollowing, true);

    const auto movedA = &moved == &sliderA;
    auto& follower = movedA ? sliderB : sliderA;

    const auto distance = float (moved.getValue()) - (movedA ? referenceA : referenceB);
    const auto start = movedA ? referenceB : referenceA;

    // The host should record both knobs as touched, for as long as the user holds one of them.
    if (! followerGesture.has_value())
        followerGesture.emplace (follower);

    // The distance counts from the references, which stay put during a coupled move. With A going
    // from 5 to 7 and B starting at 4, B is set to 2, or to 6 with Shift and Alt.
    follower.setValue (chord == Chord::shiftAlt ? start + distance : start - distance, juce::sendNotificationSync);

    // With no slider held, no drag end will come to close the follower's gesture.
    if (heldSlider == nullptr)
        followerGesture.reset();
}
