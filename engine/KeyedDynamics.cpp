/*
 * Works out a gain for each sample from the key, multiplies the block by it, then drives two
 * saturators harder where the gain is lower. The work vectors hold one channel at a time, so a
 * channel has to be saturated before the next one overwrites its gains. The crest factor is
 * measured once per block from a mono key, so the channels share the same times.
 */
#include "engine/KeyedDynamics.h"

#include "engine/Levels.h"

namespace
{
// The drives rise by these amounts for each dB of gain reduction, up to a limit.
constexpr float cubicDrivePerDb = 0.0075f, sineDrivePerDb = 0.0125f;
// A gain of 0 reads as 100 dB of reduction. Held to 40 dB, it gives drives of about 0.3 and 0.5.
constexpr float highestDrivingReductionDb = 40.0f;
constexpr float driveSpread = 0.01f;
} // namespace

void KeyedDynamics::prepare (const juce::dsp::ProcessSpec& spec)
{
    compressor.prepare (spec);
    crestDetector.setSampleRate (spec.sampleRate);
    monoKey.prepare ({ spec.sampleRate, spec.maximumBlockSize, 1 });

    for (auto* values : { &gains, &cubicDrives, &sineDrives })
        values->resize (spec.maximumBlockSize);
}

void KeyedDynamics::process (const SampleBlock& block, const ConstSampleBlock& key)
{
    // New times have to be set before the gains are computed, or they would lag by a block.
    if (compressor.autoAttack || compressor.autoRelease)
        followCrestFactor (key);

    for (size_t channel = 0; channel < block.getNumChannels(); ++channel)
    {
        // On false the channel passes through with neither gain nor saturation.
        if (! compressor.computeGains (int (channel), channelOf (key, channel), gains))
            continue;

        const auto samples = channelOf (block, channel);

        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] *= gains[i];

        if (saturates)
            saturate (samples, int (channel));
    }
}

void KeyedDynamics::followCrestFactor (const ConstSampleBlock& key)
{
    const auto mono = monoKey.copyOf (key.getSingleChannelBlock (0));

    if (key.getNumChannels() > 1)
        mono.add (key.getSingleChannelBlock (1)).multiplyBy (0.5);

    crestDetector.process (channelOf (mono, 0));

    if (compressor.autoAttack)
        compressor.setAttackTime (2 * autoAttackScale * crestDetector.getMeanAttack());

    if (compressor.autoRelease)
        compressor.setReleaseTime (autoReleaseScale * crestDetector.getMeanRelease());
}

void KeyedDynamics::saturate (std::span<double> samples, int channel)
{
    for (size_t i = 0; i < samples.size(); ++i)
    {
        const auto reductionDb = std::min (-toDecibels (gains[i]), highestDrivingReductionDb);
        // A reduction of 10 dB wanders between 9.9 and 10.1 dB, anew for each sample. Both drives
        // use the same random value, so their ratio stays fixed.
        const auto roughened = reductionDb * (1 + driveSpread * (2 * grRandom.nextFloat() - 1));

        cubicDrives[i] = cubicDrivePerDb * roughened;
        sineDrives[i] = sineDrivePerDb * roughened;
    }

    saturators.cubic.process (samples, channel, cubicDrives);
    saturators.sine.process (samples, channel, sineDrives);
}
