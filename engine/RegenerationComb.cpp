/*
 * Adds decaying echoes to the block in place. The loop reads the stored sample, adds it, then
 * writes the sum back scaled by the feedback.
 */
#include "engine/RegenerationComb.h"

void RegenerationComb::prepare (const juce::dsp::ProcessSpec& spec)
{
    length = targetLength = int (spec.sampleRate);
    memory.setSize (int (spec.numChannels), length);
    memory.clear();
    positions = {};
    everFed = false;
}

void RegenerationComb::process (const SampleBlock& block, float feedback)
{
    // Once fed, the comb keeps running at zero feedback, so that stored echoes still sound.
    everFed = everFed || feedback != 0.0f;

    if (! everFed)
        return;

    for (size_t channel = 0; channel < block.getNumChannels(); ++channel)
    {
        auto* stored = memory.getWritePointer (int (channel));
        auto& position = positions[channel];

        for (auto& sample : channelOf (block, channel))
        {
            sample += stored[position];
            stored[position] = feedback * sample;
            position = (position + 1) % length;
            slideLength();
        }
    }
}

void RegenerationComb::slideLength()
{
    constexpr int stride = 10;

    // Division by the stride ends the slide within nine samples of the target: from 44100 towards
    // 22054 it stops at 22050.
    if (length / stride != targetLength / stride)
        length = std::clamp (length + (targetLength > length ? stride : -stride), 1, memory.getNumSamples());
}
