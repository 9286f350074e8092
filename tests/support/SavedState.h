/*
 * Carries a processor's state through a block of memory, so that a test can restore it in any
 * instance.
 */
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

inline juce::MemoryBlock saveState (juce::AudioProcessor& processor)
{
    juce::MemoryBlock state;
    processor.getStateInformation (state);
    return state;
}

inline void loadState (juce::AudioProcessor& processor, const juce::MemoryBlock& state)
{
    processor.setStateInformation (state.getData(), int (state.getSize()));
}
