/*
 * Mixes a dry block with the wet one held in its own buffer, and counts samples beside the mixer
 * to know when a glide is over. For each block, fill what getWetBlock() returns, then call
 * process() with the same dry block.
 */
#include "dsp/DryWetStage.h"

void DryWetStage::prepare (const juce::dsp::ProcessSpec& spec)
{
    // The mixer's own figure: it does not tell whether it is gliding.
    constexpr auto glideSeconds = 0.05;

    wetBuffer.setSize (int (spec.numChannels), int (spec.maximumBlockSize));
    SampleBlock (wetBuffer).clear();
    mixer.prepare (spec);
    glideLength = int (glideSeconds * spec.sampleRate);
    glideSamplesLeft = 0;
}

void DryWetStage::snapToTarget()
{
    mixer.reset();
    glideSamplesLeft = 0;
}

void DryWetStage::setWetProportion (double share)
{
    const auto limited = std::clamp (share, 0.0, 1.0);

    if (std::exchange (wetProportion, limited) != limited)
    {
        mixer.setWetMixProportion (limited);
        // A repeated value does not get here, so it cannot hold off isFullyDry() or isFullyWet().
        glideSamplesLeft = glideLength;
    }
}

SampleBlock DryWetStage::getWetBlock (const ConstSampleBlock& dry)
{
    return SampleBlock (wetBuffer).getSubsetChannelBlock (0, dry.getNumChannels()).getSubBlock (0, dry.getNumSamples());
}

void DryWetStage::process (const SampleBlock& dry)
{
    const auto wet = getWetBlock (dry);

    mixer.pushDrySamples (dry);
    mixer.mixWetSamples (wet);
    // The mixer leaves its result in the wet block.
    dry.copyFrom (wet);
    glideSamplesLeft = std::max (0, glideSamplesLeft - int (dry.getNumSamples()));
}
