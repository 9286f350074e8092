#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

struct Recording
{
    juce::AudioBuffer<float> samples;
    double sampleRate = 0;
};

/** Throws a HostError unless the file is a whole WAV file. */
Recording readWav (const juce::File& file);

/** Writes 32-bit floats. If that fails it throws a HostError, and whatever was there before is left as it was. */
void writeWav (const Recording& recording, const juce::File& file);
