#pragma once

#include <juce_events/juce_events.h>

namespace juce::detail
{
// JUCE builds its own loops on this, but offers no public way to turn one without sleeping.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce::detail

/** Delivers every message that has been posted so far, such as asynchronous clicks and updates. */
inline void deliverPendingMessages()
{
    bool delivered = false;
    juce::MessageManager::callAsync ([&delivered] { delivered = true; });

    while (! delivered)
        juce::detail::dispatchNextMessageOnSystemQueue (false);
}
