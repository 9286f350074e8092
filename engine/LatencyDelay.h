#pragma once

#include "dsp/SampleBlock.h"

/** Stands in for a latency on a path that goes round its cause, so that the track stays in time with the others.

    It listens while it is not needed, and so can step in without a gap.
*/
class LatencyDelay
{
public:
    void prepare (const juce::dsp::ProcessSpec&, int latencySamples);
    void process (const SampleBlock&, bool needed);

private:
    juce::AudioBuffer<double> ring;
    size_t oldest = 0;
};
