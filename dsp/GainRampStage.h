#pragma once

#include "dsp/SampleBlock.h"

#include <atomic>

/** A linear gain that moves to each new value in a straight line across the next block. Any thread may set it. */
class GainRampStage
{
public:
    void setGain (float gain) { target = gain; }

    /** With no ramp, and limited to 0 to 100. */
    void setGainImmediate (double gain) { previous = target = float (std::clamp (gain, 0.0, 100.0)); }

    /** Drops the ramp that the next block would have. */
    void snapToTarget() { previous = target.load(); }

    void process (const SampleBlock&);

private:
    std::atomic<float> target { 1.0f }, previous { 1.0f };
};
