#pragma once

#include "dsp/CompressorLimiterPair.h"

/** The ceiling of the machine's electronics. It keeps track of how hard it has lately been working. */
class BandwidthLimiter
{
public:
    void prepare (const juce::dsp::ProcessSpec&);

    void setThreshold (float decibels) { pair.setThreshold (decibels); }
    void setRelease (float time) { pair.setRelease (time); }

    void process (const SampleBlock&);

    /** Rises at once, and falls back over two seconds. */
    double getGainReductionDb() const { return limiterGainReductionRamp.getCurrentValue(); }

private:
    CompressorLimiterPair pair;
    juce::SmoothedValue<double> limiterGainReductionRamp;
};
