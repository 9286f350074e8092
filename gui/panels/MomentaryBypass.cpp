/*
 * Polls the mouse and the modifier keys, and switches controls off and on again through the
 * processor. The controls are gathered once, by name, when the object is built. The processor
 * alone records which are suspended, and this code asks it each time.
 */
#include "gui/panels/MomentaryBypass.h"

#include "core/PluginProcessor.h"

namespace
{
constexpr int pollMs = 20;
constexpr float suspendedAlpha = 0.5f;

bool isHovered (const juce::Component& control)
{
    // Nothing may be under the mouse; a null pointer then fails both tests. The second test counts
    // a control's own children, such as a value box, as the control.
    const auto* hovered = juce::Desktop::getInstance().getMainMouseSource().getComponentUnderMouse();
    return hovered == &control || control.isParentOf (hovered);
}

juce::ModifierKeys readKeys()
{
#if JUCE_WINDOWS
    // The host usually keeps the keyboard focus, so no event tells of the keys while the mouse rests.
    return juce::ModifierKeys::getCurrentModifiersRealtime();
#else
    // Under X11 that query leaves out Alt, and makes JUCE drop a drag whose events are still queued.
    return juce::ModifierKeys::getCurrentModifiers();
#endif
}
} // namespace

MomentaryBypass::MomentaryBypass (PluginProcessor& processorIn, juce::Component& panel) : processor (processorIn)
{
    findControls (panel);
    timer.start (pollMs);
    poll();
}

// Uses the controls by pointer, so this object has to go before they do.
MomentaryBypass::~MomentaryBypass()
{
    for (auto* control : controls)
        restoreSuspendedControl (*control);
}

// Goes down only into children that do not match, so the parts of a listed control are not listed
// themselves. Names have to be set by then, and controls added later are missed.
void MomentaryBypass::findControls (juce::Component& parent)
{
    for (auto* child : parent.getChildren())
    {
        if (const auto param = findParam (child->getName()); param.has_value() && neutralValueOf (*param).has_value())
            controls.push_back (child);
        else
            findControls (*child);
    }
}

void MomentaryBypass::poll()
{
    // A suspended control keeps the poll going after the mouse has left it; otherwise it would
    // miss the release of the keys.
    if (std::ranges::none_of (controls, [this] (auto* c) { return isHovered (*c) || isSuspended (*c); }))
        return;

    const auto keys = readKeys();

    for (auto* control : controls)
    {
        // With just one of the two keys down neither branch runs, and everything stays as it is.
        // Moving across several knobs with both held suspends them one after another, and they
        // come back together.
        if (keys.isCtrlDown() && keys.isAltDown())
            suspendHoveredControl (*control);
        else if (! keys.isCtrlDown() && ! keys.isAltDown())
            restoreSuspendedControl (*control);
    }
}

void MomentaryBypass::suspendHoveredControl (juce::Component& control)
{
    // The second test keeps a held pair of keys from repeating the change every 20 ms.
    if (isHovered (control) && ! isSuspended (control))
        setActive (control, false);
}

void MomentaryBypass::restoreSuspendedControl (juce::Component& control)
{
    if (isSuspended (control))
        setActive (control, true);
}

void MomentaryBypass::setActive (juce::Component& control, bool active)
{
    processor.setControlActive (control.getName(), active);
    control.setAlpha (active ? 1.0f : suspendedAlpha);
    control.setEnabled (active);
}

bool MomentaryBypass::isSuspended (const juce::Component& control) const
{
    return ! processor.isControlActive (control.getName());
}
