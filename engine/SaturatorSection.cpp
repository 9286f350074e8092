/*
 * Applies a gain and then one saturation curve, either at the incoming rate or between an
 * upsampler and a downsampler. The chosen oversampling decides both the path in process() and the
 * latency given to the dry delay. prepare() builds the oversamplers that getLatency() asks, and
 * sets the dry delay to 0, so setOversampling() has to follow it.
 */
#include "engine/SaturatorSection.h"

#include "engine/Levels.h"

namespace
{
constexpr int resamplerLatency = 20;
constexpr float fullSineDrive = 0.6f, lowestSineDrive = 0.001f;
} // namespace

void SaturatorSection::prepare (const juce::dsp::ProcessSpec& spec)
{
    sampleRate = spec.sampleRate;

    // Designing the filters takes a while, and they are the same at every sample rate.
    if (std::exchange (numChannels, spec.numChannels) != spec.numChannels)
        for (size_t i = 0; i < oversamplers.size(); ++i)
            oversamplers[i] =
                std::make_unique<Oversampler> (numChannels, i + 1, Oversampler::filterHalfBandFIREquiripple);

    for (auto& oversampler : oversamplers)
        oversampler->initProcessing (spec.maximumBlockSize);

    resampler.prepare (spec);
    // Resampling multiplies the number of samples, so the scratch buffer needs room for a full
    // block times the ratio.
    resampledBuffer.prepare ({ sampleRate, spec.maximumBlockSize * Resampler2x::ratio, spec.numChannels });
    dryDelay.setDelay (spec, 0);
}

void SaturatorSection::setDrive (float share)
{
    // A share of 1 gives a sine drive of 0.6 and a cubic drive of about 0.079. A share of 0.001
    // would give 0.0006, which is below the lowest drive and becomes 0 for both.
    const auto sineDrive = share * fullSineDrive < lowestSineDrive ? 0.0f : share * fullSineDrive;

    // An exponential curve, lowered so that it starts from 0.
    saturators.setDrives (0.1f * std::pow (6.0f, sineDrive - 0.5f) - 0.0408248f, sineDrive);
}

void SaturatorSection::setOversampling (Oversampling newOversampling)
{
    oversampling = newOversampling;
    dryDelay.setDelay (getLatency());
}

SaturatorSection::Oversampler& SaturatorSection::getOversampler() const
{
    const auto rate = int (sampleRate);

    if (oversampling == Oversampling::bySampleRate && rate <= 48000)
        return *oversamplers[2];

    if (oversampling == Oversampling::bySampleRate && rate >= 88200 && rate <= 96000)
        return *oversamplers[1];

    // The factor of two serves Oversampling::twice, and also the rates outside both ranges, such
    // as 192000 Hz.
    return *oversamplers[0];
}

int SaturatorSection::getLatency() const
{
    if (oversampling == Oversampling::off)
        return 0;

    // The dry delay works in whole samples, so a fraction in the oversampler's latency is dropped.
    return oversampling == Oversampling::resampler ? resamplerLatency : int (getOversampler().getLatencyInSamples());
}

void SaturatorSection::process (const SampleBlock& block)
{
    applyDecibels (block, gainDb);

    if (oversampling == Oversampling::off)
    {
        saturate (block);
    }
    else if (oversampling == Oversampling::resampler)
    {
        const auto resampled =
            resampledBuffer.getBlock (block.getNumChannels(), block.getNumSamples() * Resampler2x::ratio);
        resampler.upsample (block, resampled);
        saturate (resampled);
        resampler.downsample (block, resampled);
    }
    else
    {
        auto output = block;
        // The upsampled block lies in the oversampler's own memory. It is saturated there in
        // place, and processSamplesDown() then reads it from the same memory.
        saturate (getOversampler().processSamplesUp (block));
        getOversampler().processSamplesDown (output);
    }
}

void SaturatorSection::saturate (const SampleBlock& block)
{
    // With Curve::none the block stays as it is, so the section is a gain, plus the resampling if
    // that is on.
    if (curve == Curve::sineFold)
        saturators.sine.process (block);
    else if (curve == Curve::cubic)
        saturators.cubic.process (block);
}
