#pragma once

#include "dsp/SampleBlock.h"

/** A feedback comb of up to a second. It starts at that length, and slides to the one that is set. */
class RegenerationComb
{
public:
    void prepare (const juce::dsp::ProcessSpec&);

    /** In samples; limited to what the comb holds. */
    void setLength (int samples) { targetLength = std::clamp (samples, 1, memory.getNumSamples()); }

    void process (const SampleBlock&, float feedback);

private:
    void slideLength();

    juce::AudioBuffer<double> memory { 1, 1 };
    std::array<int, 2> positions {};
    int length = 1, targetLength = 1;
    bool everFed = false;
};
