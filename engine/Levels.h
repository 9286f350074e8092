/*
 * Converts between gains and decibels, and measures the energy of a single channel of a block.
 */
#pragma once

#include "dsp/SampleBlock.h"

#include <numeric>

// Decibels have a floor of -100 here, which stands for silence.

template <typename Value>
Value toGain (Value decibels)
{
    // At -100 dB or below the result is exactly 0, not 0.00001.
    return juce::Decibels::decibelsToGain (decibels);
}

template <typename Value>
Value toDecibels (Value gain)
{
    // A gain of 0 gives -100 instead of minus infinity.
    return juce::Decibels::gainToDecibels (gain);
}

inline void applyDecibels (const SampleBlock& block, double decibels)
{
    if (decibels != 0.0)
        block.multiplyBy (toGain (decibels));
}

inline double sumOfSquares (const ConstSampleBlock& block, size_t channel)
{
    const auto samples = channelOf (block, channel);
    return std::transform_reduce (samples.begin(), samples.end(), samples.begin(), 0.0);
}

// The block must hold at least one sample, as the sum is divided by its length.
inline double rmsOf (const ConstSampleBlock& block, size_t channel)
{
    return std::sqrt (sumOfSquares (block, channel) / double (block.getNumSamples()));
}
