#pragma once

#include <juce_core/juce_core.h>

// The one form in which a state travels: in a host's project, in a preset file and in the A/B snapshots. It is JUCE's
// compact XML form: "VC2!", the length of the text, the text on one line, and a zero byte.

juce::MemoryBlock writeBinaryState (const juce::XmlElement& state);

/** The root of the state, or nullptr if the bytes are not a state of this plug-in. Any bytes are safe. */
std::unique_ptr<juce::XmlElement> readBinaryState (const void* data, size_t size);

inline std::unique_ptr<juce::XmlElement> readBinaryState (const juce::MemoryBlock& block)
{
    return readBinaryState (block.getData(), block.getSize());
}
