/*
 * Keeps a meter reading that push() moves and publishes for other threads. A reset only raises a
 * flag, which the next push() takes up, so the ramp itself is not touched from the calling thread.
 */
#include "dsp/PeakHolder.h"

namespace
{
constexpr double restValue = 0.0;
}

void PeakHolder::setRampMs (float ms)
{
    rampMs = ms;
    held.reset (sampleRate, rampMs / 1000.0);
    reset();
}

void PeakHolder::prepare (const juce::dsp::ProcessSpec& spec)
{
    sampleRate = spec.sampleRate;
    maximumBlockSize = int (spec.maximumBlockSize);
    setRampMs (rampMs);
}

void PeakHolder::reset()
{
    resetRequested = true;
    published = restValue;
}

void PeakHolder::push (double decibels, int numSamples)
{
    if (resetRequested.exchange (false))
        held.setCurrentAndTargetValue (restValue);

    const auto current = held.skip (maximumBlockSize);

    // With -6 dB held, -7 and +1 are taken, but -4 is not.
    if (decibels > std::max (current, restValue) || decibels < std::min (current, restValue))
    {
        held.setCurrentAndTargetValue (decibels);
        holdSamplesLeft = int (holdMs / 1000.0 * sampleRate);
    }
    else if (holdSamplesLeft == 0)
    {
        // Later blocks repeat this without restarting the ramp, because the target is already the
        // same.
        held.setTargetValue (restValue);
    }

    holdSamplesLeft = std::max (0, holdSamplesLeft - numSamples);
    published.store (held.getCurrentValue(), std::memory_order_relaxed);
}
