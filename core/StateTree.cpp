/*
 * Turns an instance's parameters and settings into bytes for the host, and such bytes back into
 * the live tree. A load parses and limits a separate tree first, and takes the lock only to
 * complete it, swap it in and snap the switches. Saving and the access to settings use the same
 * lock, so none of them meets a load halfway.
 */
#include "core/StateTree.h"

#include "core/BinaryState.h"
#include "core/Identifiers.h"
#include "core/Parameters.h"

namespace
{
// ValueTree::fromXml would decode an attribute named "base64:..." into a block of whatever size it claims.
juce::ValueTree toTree (const juce::XmlElement& element)
{
    juce::ValueTree tree (element.getTagName());

    // Values stay strings here, and whoever reads one converts it.
    for (int i = 0; i < element.getNumAttributes(); ++i)
        tree.setProperty (element.getAttributeName (i), element.getAttributeValue (i), nullptr);

    // Text elements have no tag name that could serve as a tree's type.
    for (const auto* child : element.getChildIterator())
        if (! child->isTextElement())
            tree.appendChild (toTree (*child), nullptr);

    return tree;
}

juce::ValueTree makeChild (const char* type, const juce::String& id, const juce::var& value)
{
    return { type, { { StateTag::id, id }, { StateTag::value, value } } };
}

bool isSetting (const juce::ValueTree& child, juce::StringRef key)
{
    return child.getType().toString().equalsIgnoreCase (StateTag::extra)
           && child[StateTag::id].toString().equalsIgnoreCase (key);
}
} // namespace

juce::MemoryBlock StateTree::save()
{
    // copyState() brings pending parameter values into the tree and returns a deep copy. The XML
    // can therefore be built after the lock is released.
    const auto copy = [this]
    {
        const juce::ScopedLock scope (lock);
        return parameters.copyState();
    }();

    return writeBinaryState (*copy.createXml());
}

void StateTree::load (const void* data, size_t size)
{
    const auto state = readBinaryState (data, size);

    if (state == nullptr)
        return;

    auto incoming = toTree (*state);
    limitParameterValues (incoming);

    const juce::ScopedLock scope (lock);
    // Has to come before the replacement, while the parameters still hold the values to be kept.
    // Snapping comes after it, as it works on the live parameters.
    addMissingParameters (incoming);
    parameters.replaceState (incoming);
    snapSwitches();
    // Counted last, so whoever sees the new number finds the new tree in place.
    ++loadCount;
}

void StateTree::limitParameterValues (juce::ValueTree& incoming) const
{
    // A ValueTree is a handle, so changing this copy changes `incoming`. Children whose id is not
    // a parameter's, such as settings, pass unchanged.
    for (auto child : incoming)
    {
        if (const auto* parameter = parameters.getParameter (child[StateTag::id].toString()))
        {
            const auto stored = double (child[StateTag::value]);
            const auto& range = parameter->getNormalisableRange();

            const auto value =
                child.hasProperty (StateTag::value) && std::isfinite (stored)
                    ? range.snapToLegalValue (float (juce::jlimit<double> (range.start, range.end, stored)))
                    : parameter->convertFrom0to1 (parameter->getDefaultValue());

            child.setProperty (StateTag::value, value, nullptr);
        }
    }
}

// Left to itself, JUCE would reset them to their defaults.
void StateTree::addMissingParameters (juce::ValueTree& incoming) const
{
    for (const auto param : allParams)
    {
        const auto* id = idOf (param);

        if (! incoming.getChildWithProperty (StateTag::id, id).isValid())
            incoming.appendChild (makeChild (StateTag::parameter, id, parameters.getRawParameterValue (id)->load()),
                                  nullptr);
    }
}

// A host can leave a switch at 0.3. JUCE counts that as off already, so loading "off" would not tell the host.
void StateTree::snapSwitches() const
{
    // Values are normalised, so 0.3 becomes 0 and 0.7 becomes 1. A switch already at 0 or 1 sends
    // nothing. Listeners run with the lock held; it is re-entrant, so on this thread they may
    // still read settings.
    for (auto* parameter : parameters.processor.getParameters())
        if (const auto value = parameter->getValue(); parameter->isBoolean() && value != std::round (value))
            parameter->setValueNotifyingHost (std::round (value));
}

juce::var StateTree::getSetting (juce::StringRef key) const
{
    const juce::ScopedLock scope (lock);

    for (const auto& child : parameters.state)
        if (isSetting (child, key))
            return child[StateTag::value];

    return absentSetting;
}

void StateTree::setSetting (const juce::String& key, const juce::var& value)
{
    const juce::ScopedLock scope (lock);
    auto found = false;

    // Every match is set, not just the first, so duplicates in a loaded state cannot disagree with
    // what getSetting() returns.
    for (auto child : parameters.state)
    {
        if (isSetting (child, key))
        {
            child.setProperty (StateTag::value, value, nullptr);
            found = true;
        }
    }

    if (! found)
        parameters.state.appendChild (makeChild (StateTag::extra, key, value), nullptr);
}
