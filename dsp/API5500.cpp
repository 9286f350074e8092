/*
 * Filters one or two channels in place and, for shelves and peaks, mixes the result with the dry
 * signal. The setters store their value and pass it on to the filter or the gain ramp, and
 * process() then sends each frame through filterSample(). prepare() has to run before the first
 * block, as it sets up the filter's channels and the ramp's pace.
 */
#include "dsp/API5500.h"

namespace
{
constexpr int gainRampSteps = 11025; // at every sample rate
constexpr double gainStepTime = 0.00001;
constexpr double highestFrequencyRatio = 0.499; // the filter is unstable from half the sample rate on
constexpr double peakCutDivisor = 3.0;

juce::dsp::StateVariableTPTFilterType outputUsedBy (API5500::Type type)
{
    using enum API5500::Type;
    using Output = juce::dsp::StateVariableTPTFilterType;

    if (type == lowPass || type == lowShelf)
        return Output::lowpass;

    return type == highPass || type == highShelf ? Output::highpass : Output::bandpass;
}
} // namespace

API5500::API5500()
{
    setType (type);
    smoothedGain.reset (gainRampSteps);
}

void API5500::prepare (const juce::dsp::ProcessSpec& spec)
{
    sampleRate = spec.sampleRate;
    // The fraction is cut off, but at least one step remains: 44100 Hz gives 0.441 and so 1 step,
    // and the ramp takes 11025 samples, a quarter of a second.
    stepsPerSample = std::max (1, int (sampleRate * gainStepTime));
    filter.prepare (spec);
    updateCoefficients();
}

void API5500::setType (Type newType)
{
    type = newType;
    filter.setType (outputUsedBy (type));
}

void API5500::setFrequency (double hz)
{
    frequency = hz;
    updateCoefficients();
}

void API5500::setQ (double newQ)
{
    q = newQ;
    updateCoefficients();
}

void API5500::setGain (double newGain)
{
    gain = newGain;
    smoothedGain.setTargetValue (gain);
    updateCoefficients();
}

void API5500::updateCoefficients()
{
    // At 48000 Hz the limit is 23952 Hz. The stored frequency stays as it was set, so a higher
    // rate can use it in full later.
    filter.setCutoffFrequency (std::min (frequency, highestFrequencyRatio * sampleRate));
    filter.setResonance (q);
}

double API5500::filterSample (int channel, double x, juce::SmoothedValue<double>& glide)
{
    // Moves on even while disabled, so the ramp does not stand still until the filter is enabled
    // again.
    const auto glided = glide.skip (stepsPerSample);

    if (! enabled)
        return x;

    const auto share = useSmoothedGain ? glided : gain;
    const auto filtered = share * filter.processSample (channel, x);

    switch (type)
    {
        case Type::lowPass:
        case Type::highPass:
        case Type::bandPass: return filtered;
        case Type::lowShelf:
        case Type::highShelf: return x * dryGain + filtered / q;
        case Type::peak: break;
    }

    // The band-pass has a gain of q at its centre, which the division takes out. A share of 0.6
    // adds 0.6 there, while -0.6 takes away only 0.2. At a share of 0 both divisors give 0, so a
    // glide through it does not jump.
    return x * dryGain + filtered / (share >= 0 ? q : peakCutDivisor * q);
}

void API5500::process (const SampleBlock& block)
{
    const auto channels = block.getNumChannels();
    const auto length = block.getNumSamples();
    jassert (channels == 1 || channels == 2);

    // The ramp runs as if the channels were processed one after the other. With 512 frames and 1
    // step per sample, the first channel takes steps 1 to 512 and the second 513 to 1024.
    std::array glides { smoothedGain, smoothedGain };
    glides[1].skip (int (length) * stepsPerSample);

    // Frame by frame, so that the processor can work on both channels at once.
    for (size_t i = 0; i < length; ++i)
    {
        for (size_t channel = 0; channel < channels; ++channel)
        {
            auto& sample = block.getChannelPointer (channel)[i];
            sample = filterSample (int (channel), sample, glides[channel]);
        }
    }

    // The last channel's ramp is the furthest along, and the next block goes on from there.
    smoothedGain = glides[channels - 1];
    // processSample() leaves tiny values in the filter's state, which would slow the processor
    // down as they decay.
    filter.snapToZero();
}
