#pragma once

#include <juce_core/juce_core.h>

#include <chrono>
#include <mutex>

/** The right to change the presets folder, which every thread of every host on the machine shares.

    The wait is bounded, so that one hung host cannot hang the others. Whoever does not get the lock changes nothing.
    It is not re-entrant.
*/
class PresetsFolderLock
{
public:
    static constexpr std::chrono::milliseconds longestWait { 3000 };

    explicit PresetsFolderLock (const juce::File& presetsFolder);

    bool isHeld() const { return held; }

    /** Gives the file new content, or leaves it as it was and returns false. A reader never sees half of a file. */
    bool replace (const juce::File& file, const juce::MemoryBlock& content) const;

private:
    std::unique_lock<std::timed_mutex> threadLock;
    juce::InterProcessLock processLock;
    bool held = false;
};
