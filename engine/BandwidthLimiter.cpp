/*
 * Runs the compressor and limiter pair over the block in place, and feeds the drop in level to a
 * reading that jumps up and glides down.
 */
#include "engine/BandwidthLimiter.h"

#include "engine/Levels.h"

namespace
{
constexpr double initialRelease = 10.0;
constexpr double fallBackSeconds = 2.0;

float levelDbOf (const ConstSampleBlock& block)
{
    auto sum = 0.0f;

    for (size_t channel = 0; channel < block.getNumChannels(); ++channel)
        sum += float (rmsOf (block, channel));

    return toDecibels (sum / float (block.getNumChannels()));
}
} // namespace

void BandwidthLimiter::prepare (const juce::dsp::ProcessSpec& spec)
{
    pair.setRelease (initialRelease);
    pair.prepare (spec);

    limiterGainReductionRamp.reset (spec.sampleRate, fallBackSeconds);
    limiterGainReductionRamp.setCurrentAndTargetValue (0.0);
}

void BandwidthLimiter::process (const SampleBlock& block)
{
    const auto beforeDb = levelDbOf (block);
    pair.process (block);
    const double reductionDb = beforeDb - levelDbOf (block);

    // skip() moves the ramp on by this block before the comparison. From 3 dB, a reduction of 5 dB
    // takes over at once, while 1 dB becomes the target of a glide.
    if (reductionDb > limiterGainReductionRamp.skip (int (block.getNumSamples())))
        limiterGainReductionRamp.setCurrentAndTargetValue (reductionDb);
    else
        limiterGainReductionRamp.setTargetValue (reductionDb);
}
