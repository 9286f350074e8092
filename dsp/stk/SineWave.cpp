/*
 * Registers the oscillator for rate changes while it lives, and builds the sine table that all
 * oscillators share.
 */
#include "dsp/stk/SineWave.h"

#include <cmath>
#include <numbers>

namespace stk
{
SineWave::SineWave (DSPContext& owner) : Generator (owner)
{
    getContext().addSampleRateAlert (this);
}

SineWave::~SineWave()
{
    getContext().removeSampleRateAlert (this);
}

void SineWave::sampleRateChanged (double newRate, double oldRate)
{
    // From 44100 to 88200 Hz the step halves, which keeps the pitch.
    if (! getContext().ignoreSampleRateChange)
        increment *= oldRate / newRate;
}

const SineWave::Table& SineWave::sharedTable()
{
    static const auto sines = []
    {
        Table values {};

        // The extra last entry lets tick() interpolate beyond index 2047 without wrapping.
        for (int i = 0; i <= period; ++i)
            values[i] = std::sin (2.0 * std::numbers::pi * i / period);

        return values;
    }();

    return sines;
}
} // namespace stk
