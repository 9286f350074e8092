#pragma once

#include <juce_dsp/juce_dsp.h>

#include <span>

/** A view of the audio that a stage works on: one or two channels of any length. */
using SampleBlock = juce::dsp::AudioBlock<double>;
using ConstSampleBlock = juce::dsp::AudioBlock<const double>;

template <typename Sample>
std::span<Sample> channelOf (const juce::dsp::AudioBlock<Sample>& block, size_t channel)
{
    return { block.getChannelPointer (channel), block.getNumSamples() };
}
