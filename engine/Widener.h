#pragma once

#include "dsp/GainRampStage.h"

/** Raises the difference between left and right. A mono block is left alone. */
class Widener
{
public:
    void reset() { widenerSideGainStage.setGainImmediate (1.0); }

    void setSideLevel (float decibels) { sideDb = decibels; }

    /** While linked, the image widens further as the limiter works. */
    void setLinked (bool shouldBeLinked) { linked = shouldBeLinked; }

    /** Once a block, before process(). */
    void updateSideGain (double limiterReductionDb);

    void process (const SampleBlock&);

private:
    GainRampStage widenerSideGainStage;
    float sideDb = 0.0f;
    bool linked = false;
};
