#pragma once

#include "core/Identifiers.h"

#include <juce_core/juce_core.h>

// The settings as they stand in a preset file's XML.

inline bool isSettingElement (const juce::XmlElement& element)
{
    return element.getTagName().equalsIgnoreCase (StateTag::extra);
}

inline void appendSettingElement (juce::XmlElement& state, const juce::String& key, const juce::String& value)
{
    auto* element = state.createNewChildElement (StateTag::extra);
    element->setAttribute (StateTag::id, key);
    element->setAttribute (StateTag::value, value);
}

struct SettingUpdate
{
    bool found = false;
    bool changed = false;
};

/** Gives the value to every setting for which `matches (element)` is true. */
template <typename Predicate>
SettingUpdate updateSettingElements (juce::XmlElement& state, const juce::String& value, Predicate&& matches)
{
    SettingUpdate update;

    for (auto* element : state.getChildIterator())
    {
        if (isSettingElement (*element) && matches (*element))
        {
            update.found = true;
            update.changed |= ! element->compareAttribute (StateTag::value, value);
            element->setAttribute (StateTag::value, value);
        }
    }

    return update;
}
