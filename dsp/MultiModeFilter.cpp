/*
 * Filters blocks with coefficients that follow gliding settings. The setters only move the targets
 * of the glides; updateTunings() condenses values, offsets and the frequency limit into one tuning
 * per channel, and process() designs new coefficients when these differ from the tunings last
 * designed for. The glides advance after the audio, so the first block after a change still runs
 * on the values from before it. Whatever alters a glide must call updateTunings() afterwards, or
 * the filter and the getters miss it.
 */
#include "dsp/MultiModeFilter.h"

namespace
{
// In seconds. The first two are single-precision values, which shows in the step counts at some rates.
constexpr double valueRampTime = 0.001f;
// Just under 0.0001, so at 50 kHz the step count truncates to 4, where offsetStepTime gives 5.
constexpr double valueStepTime = 0.0001f;
constexpr double offsetRampTime = 0.2;
constexpr double offsetStepTime = 0.0001;

constexpr float fallbackFrequency = 5.0f;
constexpr double highestFrequencyRatio = 0.476;

// The designs divide by both.
constexpr double lowestQ = 1.0e-3;
constexpr double lowestGain = 1.0e-15;

template <typename Value>
void setTargets (std::array<juce::SmoothedValue<Value>, 2>& ramps, Value left, Value right)
{
    ramps[0].setTargetValue (left);
    // Offsets follow this rule too, so a right offset of 0 or -0.01 becomes the left one.
    ramps[1].setTargetValue (right > 0 ? right : left);
}
} // namespace

void MultiModeFilter::Setting::setValues (float left, float right)
{
    setTargets (values, left, right);
}

void MultiModeFilter::Setting::setOffsets (double left, double right)
{
    setTargets (offsets, left, right);
}

float MultiModeFilter::Setting::effective (size_t channel) const
{
    return float ((1.0 + offsets[channel].getCurrentValue()) * values[channel].getCurrentValue());
}

MultiModeFilter::MultiModeFilter (Type responseType) : type (responseType)
{
    reset();
}

void MultiModeFilter::prepare (const juce::dsp::ProcessSpec& spec)
{
    sampleRate = spec.sampleRate;
    reset();
    // Designed without comparing tunings, since a new sample rate changes the coefficients even
    // where the tunings stay equal.
    updateCoefficients();
    biquad.reset();
}

void MultiModeFilter::reset()
{
    // At 44100 Hz both counts are 4, so a value ramp of 44 steps takes 11 blocks and an offset
    // ramp of 8820 steps takes 2205. Below 10 kHz they would truncate to 0 and the glides would
    // stand still, hence the minimum of 1.
    valueStepsPerBlock = std::max (1, int (sampleRate * valueStepTime));
    offsetStepsPerBlock = std::max (1, int (sampleRate * offsetStepTime));

    // Resetting a smoothed value also puts it on its target, which is what ends the glide.
    for (auto* setting : { &frequency, &q, &gain })
    {
        for (auto& value : setting->values)
            value.reset (sampleRate, valueRampTime);

        for (auto& offset : setting->offsets)
            offset.reset (sampleRate, offsetRampTime);
    }

    updateTunings();
}

void MultiModeFilter::setFrequency (float left, float right)
{
    // The right side falls back to the left one after this correction, so 0 for both gives 5 Hz
    // twice.
    frequency.setValues (left > 0 ? left : fallbackFrequency, right);
    updateTunings();
}

void MultiModeFilter::setQ (float left, float right)
{
    q.setValues (left, right);
    updateTunings();
}

void MultiModeFilter::setGain (float left, float right)
{
    gain.setValues (left, right);
    updateTunings();
}

void MultiModeFilter::setFrequencyModulation (double left, double right)
{
    frequency.setOffsets (left, right);
    updateTunings();
}

void MultiModeFilter::setQModulation (double left, double right)
{
    q.setOffsets (left, right);
    updateTunings();
}

void MultiModeFilter::setGainModulation (double left, double right)
{
    gain.setOffsets (left, right);
    updateTunings();
}

void MultiModeFilter::process (const ConstSampleBlock& input, const SampleBlock& output)
{
    if (! bypassed)
        getTunedBiquad().process (input, output);
    else if (input.getChannelPointer (0) != output.getChannelPointer (0))
        output.copyFrom (input);

    advanceGlides();
}

void MultiModeFilter::processInSeries (MultiModeFilter& first, MultiModeFilter& second, const ConstSampleBlock& input,
                                       const SampleBlock& output)
{
    // The joint loop below knows no bypass, so here each filter runs by itself, and process()
    // advances its glides.
    if (first.bypassed || second.bypassed)
    {
        first.process (input, output);
        second.process (output);
        return;
    }

    StereoBiquad::processInSeries (first.getTunedBiquad(), second.getTunedBiquad(), input, output);
    first.advanceGlides();
    second.advanceGlides();
}

StereoBiquad& MultiModeFilter::getTunedBiquad()
{
    if (tunings != designedTunings)
        updateCoefficients();

    return biquad;
}

void MultiModeFilter::advanceGlides()
{
    // The last skip lands exactly on the target. From then on the tunings stay equal and no more
    // designs are made.
    for (auto* setting : { &frequency, &q, &gain })
    {
        for (auto& value : setting->values)
            value.skip (valueStepsPerBlock);

        for (auto& offset : setting->offsets)
            offset.skip (offsetStepsPerBlock);
    }

    updateTunings();
}

void MultiModeFilter::updateTunings()
{
    // Applied after the offset, so modulation cannot pass it either. At 44100 Hz it is about 20992
    // Hz.
    const auto highestFrequency = float (highestFrequencyRatio * sampleRate);

    for (size_t channel = 0; channel < tunings.size(); ++channel)
        tunings[channel] = { std::min (frequency.effective (channel), highestFrequency), q.effective (channel),
                             gain.effective (channel) };
}

void MultiModeFilter::updateCoefficients()
{
    const auto left = design (tunings[0]);

    biquad.setCoefficients (left, tunings[1] == tunings[0] ? left : design (tunings[1]));
    designedTunings = tunings;
}

StereoBiquad::Coefficients MultiModeFilter::design (const Tuning& tuning) const
{
    using Designs = juce::dsp::IIR::ArrayCoefficients<double>;

    const double hz = tuning.frequency;
    // Only the design sees these two floors; getQ() and getGain() report the values without them.
    const auto quality = std::max (double (tuning.q), lowestQ);
    const auto factor = std::max (double (tuning.gain), lowestGain);

    switch (type)
    {
        case Type::lowPass: return Designs::makeLowPass (sampleRate, hz, quality);
        case Type::highPass: return Designs::makeHighPass (sampleRate, hz, quality);
        case Type::bandPass: return Designs::makeBandPass (sampleRate, hz, quality);
        case Type::lowShelf: return Designs::makeLowShelf (sampleRate, hz, quality, factor);
        case Type::highShelf: return Designs::makeHighShelf (sampleRate, hz, quality, factor);
        case Type::peak: break;
    }

    return Designs::makePeakFilter (sampleRate, hz, quality, factor);
}
