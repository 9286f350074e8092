/*
 * A black overlay whose opacity a timer steps up to full, where it runs the action, and then down
 * to nothing, where the timer stops. start() leaves the level alone, so it can also be called in
 * mid-fade.
 */
#include "gui/panels/TransitionComponent.h"

namespace
{
constexpr int tickMs = 5;

// Enough to cover the window after it has grown: the tallest layout is 2.6 times the shortest.
constexpr int heightFactor = 3;
} // namespace

TransitionComponent::TransitionComponent()
{
    setInterceptsMouseClicks (false, false);
}

void TransitionComponent::start (juce::Component& parent)
{
    parent.addAndMakeVisible (this);
    setSize (parent.getWidth(), heightFactor * parent.getHeight());

    darkening = true;
    timer.start (tickMs);
}

void TransitionComponent::paint (juce::Graphics& g)
{
    if (! level.isFullyOut())
        g.fillAll (juce::Colours::black.withAlpha (level.getOpacity()));
}

void TransitionComponent::advance()
{
    if (darkening && level.isFullyIn())
    {
        // Cleared before the action runs, so that a start() from inside the action is not undone.
        darkening = false;
        juce::NullCheckedInvocation::invoke (action);
        return;
    }

    level.step (darkening);
    repaint();

    if (level.isFullyOut())
        timer.stop();
}
