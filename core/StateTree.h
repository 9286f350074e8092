#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** All that an instance keeps about itself: a PARAM child for each host parameter, an EXTRA child for each setting.

    A host may save and load from any thread but the audio thread. The settings belong to the message thread.
*/
class StateTree
{
public:
    explicit StateTree (juce::AudioProcessorValueTreeState& parametersIn) : parameters (parametersIn) {}

    juce::MemoryBlock save();

    /** Replaces the whole tree, or changes nothing if the bytes are not a state.

        A parameter that the state lacks keeps its value. One that it names without a finite value takes its default.
    */
    void load (const void* data, size_t size);

    /** How many states have replaced the tree, so that a view of it can tell when to look again. Any thread. */
    juce::uint32 getLoadCount() const noexcept { return loadCount; }

    /** What an absent setting gives. It reads as 0 and as false. */
    static constexpr auto absentSetting = "Invalid Tree!!";

    /** Keys match ignoring case. */
    juce::var getSetting (juce::StringRef key) const;
    void setSetting (const juce::String& key, const juce::var& value);

private:
    void limitParameterValues (juce::ValueTree& incoming) const;
    void addMissingParameters (juce::ValueTree& incoming) const;
    void snapSwitches() const;

    juce::AudioProcessorValueTreeState& parameters;

    // JUCE's own lock is private. This one keeps a save on the host's thread from seeing half of a setting.
    juce::CriticalSection lock;
    std::atomic<juce::uint32> loadCount { 0 };
};

/** A switch with a built-in default is stored as its value + 1, so that an absent one, which reads as 0, stands out. */
inline int encodeSwitch (bool on)
{
    return on ? 2 : 1;
}

inline bool decodeSwitch (const juce::var& stored, bool whenAbsent)
{
    const auto code = stored.toString().getIntValue();
    return code == 0 ? whenAbsent : code != encodeSwitch (false);
}
