/*
 * Adds a little of each channel to the other. The block is copied, the copy is saturated and loses
 * its lows, and each channel of the copy is then mixed into the opposite channel of the block.
 * setMode() chooses the filter, level and drive for this.
 */
#include "engine/CrossFeed.h"

#include "engine/Levels.h"

namespace
{
constexpr float crossFeedFrequency = 60.0f;
constexpr float crossFeedDrive = 0.04f;

constexpr float highestOffMode = 2, cleanMode = 3, drivenMode = 4, stateVariableMode = 5;
} // namespace

void CrossFeed::prepare (const juce::dsp::ProcessSpec& spec)
{
    crossFeedSvf.setType (juce::dsp::StateVariableTPTFilterType::highpass);
    crossFeedSvf.setCutoffFrequency (crossFeedFrequency);
    crossFeedSvf.prepare (spec);

    crossFeedFilter.setFrequency (crossFeedFrequency);
    crossFeedFilter.prepare (spec);

    crossFeedSaturator.prepare (spec);
    crossFeedSaturator.setDrive (crossFeedDrive);

    leakBuffer.prepare (spec);
}

void CrossFeed::setMode (float newMode)
{
    mode = newMode;

    if (mode == cleanMode)
    {
        // Mode 3 leaks 2 dB more than mode 4 but is driven less: 0.04 / 1.618 is about 0.025.
        crossFeedLevel = -89.9;
        crossFeedSaturator.setDrive (crossFeedDrive / 1.618f);
    }
    else if (mode == drivenMode)
    {
        crossFeedLevel = -91.9;
        crossFeedSaturator.setDrive (crossFeedDrive);
    }
}

void CrossFeed::process (const SampleBlock& block)
{
    if (mode <= highestOffMode || block.getNumChannels() < 2)
        return;

    auto leak = leakBuffer.copyOf (block);
    crossFeedSaturator.process (leak);

    if (mode == cleanMode || mode == drivenMode)
        crossFeedFilter.process (leak);
    else if (mode == stateVariableMode)
        crossFeedSvf.process (juce::dsp::ProcessContextReplacing (leak));

    // -89.9 dB is a factor of about 0.000032. Both sums read the copy, so what channel 0 gains
    // does not come back into channel 1.
    const auto gain = toGain (crossFeedLevel);
    block.getSingleChannelBlock (0).addProductOf (leak.getSingleChannelBlock (1), gain);
    block.getSingleChannelBlock (1).addProductOf (leak.getSingleChannelBlock (0), gain);
}
