/*
 * Lends views of one preallocated buffer, so that audio processing needs no allocation. Each view
 * starts at the same first sample, so filling a second one overwrites the first.
 */
#pragma once

#include "dsp/SampleBlock.h"

/** Room for one block, set aside in preparation. */
class ScratchBuffer
{
public:
    void prepare (const juce::dsp::ProcessSpec& spec)
    {
        buffer.setSize (int (spec.numChannels), int (spec.maximumBlockSize));
    }

    /** With whatever it held before. */
    SampleBlock getBlock (size_t numChannels, size_t numSamples)
    {
        jassert (numChannels <= size_t (buffer.getNumChannels()) && numSamples <= size_t (buffer.getNumSamples()));
        /* The view owns nothing, and a later prepare() may move the memory under it. */
        return { buffer.getArrayOfWritePointers(), numChannels, numSamples };
    }

    SampleBlock shapedLike (const ConstSampleBlock& block)
    {
        return getBlock (block.getNumChannels(), block.getNumSamples());
    }

    SampleBlock copyOf (const ConstSampleBlock& block) { return shapedLike (block).copyFrom (block); }

private:
    juce::AudioBuffer<double> buffer;
};
