/*
 * Doubles the rate by repeating samples and halves it again through a filter. prepare() must come
 * first: it sizes the work buffers, which the channels use in turn, and designs the decimators.
 * Each channel has an interpolator of its own, which carries its state from block to block.
 */
#include "dsp/Resampler2x.h"

namespace
{
constexpr double cutoffFraction = 0.43f; // of the base rate
constexpr int filterOrder = 80;
} // namespace

void Resampler2x::prepare (const juce::dsp::ProcessSpec& spec)
{
    jassert (spec.numChannels <= decimators.size());

    baseRateWork.resize (spec.maximumBlockSize);
    doubleRateWork.resize (spec.maximumBlockSize * ratio);

    for (auto& interpolator : interpolators)
        interpolator.reset();

    for (auto& decimator : decimators)
        decimator.design (spec.sampleRate, cutoffFraction * spec.sampleRate, ratio, filterOrder);
}

void Resampler2x::upsample (const ConstSampleBlock& input, const SampleBlock& output)
{
    const auto length = input.getNumSamples() * ratio;
    // The work buffers do not grow here, so a block may not be longer than prepare() was told.
    jassert (length <= doubleRateWork.size() && length <= output.getNumSamples());

    // This also silences channels that the input lacks. The input is read afterwards, so it must
    // not share memory with the output.
    output.clear();

    for (size_t channel = 0; channel < input.getNumChannels(); ++channel)
    {
        std::ranges::transform (channelOf (input, channel), baseRateWork.begin(), [] (double x) { return float (x); });
        // Each output sample advances the input by half a sample: 1, 2 becomes 1, 1, 2, 2.
        interpolators[channel].process (1.0 / ratio, baseRateWork.data(), doubleRateWork.data(), int (length));
        std::copy_n (doubleRateWork.begin(), length, output.getChannelPointer (channel));
    }
}

void Resampler2x::downsample (const SampleBlock& output, const ConstSampleBlock& upsampled)
{
    jassert (upsampled.getNumSamples() >= output.getNumSamples() * ratio);

    // The upsampled block sets the channel count, so the output needs at least as many.
    for (size_t channel = 0; channel < upsampled.getNumChannels(); ++channel)
        decimators[channel].process (upsampled.getChannelPointer (channel), output.getChannelPointer (channel),
                                     output.getNumSamples());
}
