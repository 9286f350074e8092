#include "dsp/MClipper.h"

using juce::Decibels;

void MClipper::setThreshold (double decibels)
{
    thresholdDb = decibels;
    updateLevels();
}

void MClipper::setKnee (double decibels)
{
    kneeDb = decibels;
    updateLevels();
}

void MClipper::updateLevels()
{
    ceiling = Decibels::decibelsToGain (thresholdDb);
    kneeStart = Decibels::decibelsToGain (thresholdDb - kneeDb / 2);
    kneeEnd = Decibels::decibelsToGain (thresholdDb + kneeDb / 2);
}

void MClipper::process (const SampleBlock& block) const
{
    for (size_t channel = 0; channel < block.getNumChannels(); ++channel)
    {
        const auto samples = channelOf (block, channel);

        if (const auto highestClipped = clip (samples); highestClipped > 0)
            catchOvers (samples, overshootDb (highestClipped));
    }

    if (outputGain != 1)
        block.multiplyBy (outputGain);
}

// A quadratic Bezier curve from the start of the knee to the ceiling, which is its control point too.
double MClipper::knee (double x) const
{
    const auto t = float ((x - kneeStart) / (kneeEnd - kneeStart));
    const auto start = float (kneeStart), end = float (ceiling);

    return (1 - t) * (1 - t) * start + 2 * t * (1 - t) * end + t * t * end;
}

// Returns the highest sample that it changed, or 0.
double MClipper::clip (std::span<double> samples) const
{
    const auto hasKnee = kneeStart < kneeEnd;
    auto highest = 0.0;

    for (auto& x : samples)
    {
        const auto y = hasKnee && kneeStart <= x && x <= kneeEnd ? knee (x) : std::clamp (x, -ceiling, ceiling);

        if (y != x)
            highest = std::max (highest, std::exchange (x, y));
    }

    return highest;
}

// Rounding can leave the top of the knee just above the ceiling. Such a sample is clipped again, but a trace of it is
// let through: from -75 dB to -50 dB as the block's overshoot goes from 1 dB to 6 dB.
void MClipper::catchOvers (std::span<double> samples, double firstOvershootDb) const
{
    auto secondOvershootDb = 0.0;

    for (auto& x : samples)
    {
        if (x <= ceiling)
            continue;

        secondOvershootDb = std::max (secondOvershootDb, overshootDb (x));
        const auto overshoot = std::clamp (float (firstOvershootDb + secondOvershootDb), 1.0f, 6.0f);
        x = ceiling + Decibels::decibelsToGain (5 * (overshoot - 1) - 75) * x;
    }
}

double MClipper::overshootDb (double x) const
{
    return std::max (0.0, Decibels::gainToDecibels (x) - thresholdDb);
}
