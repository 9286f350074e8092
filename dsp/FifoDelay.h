#pragma once

#include "dsp/SampleBlock.h"

/** Delays blocks of any length by a whole number of samples, to line a signal up with one that has latency. */
class FifoDelay
{
public:
    /** The delay that there is always room for, in samples. */
    static constexpr int reservedDelay = 1024;

    /** Prepares: allocates, and empties the line. A line that was bypassed stays so. */
    void setDelay (const juce::dsp::ProcessSpec&, int samples);

    /** Empties the line, without allocating: the delay is limited to the room that was prepared. 0 bypasses. */
    void setDelay (int samples);

    float getLatency() const { return float (delay); }

    /** While it is not needed it only listens, and so can step in without a gap. */
    void process (const SampleBlock&, bool needed = true);

private:
    void restart (int samples);

    juce::AudioBuffer<double> ring;
    int delay = 0, position = 0;
    bool bypassed = false;
};
