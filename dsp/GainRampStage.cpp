/*
 * Scales a block by one factor while the gain stands still, and otherwise sample by sample along a
 * line.
 */
#include "dsp/GainRampStage.h"

void GainRampStage::process (const SampleBlock& block)
{
    const double start = previous.load();
    const double end = target.load();

    if (start == end)
    {
        if (start != 1)
            block.multiplyBy (start);

        return;
    }

    const auto length = int (block.getNumSamples());
    const auto step = (end - start) / std::max (1, length);

    for (size_t channel = 0; channel < block.getNumChannels(); ++channel)
    {
        auto* samples = block.getChannelPointer (channel);

        // The end value is left to the next block: 0 to 1 over four samples gives 0, 0.25, 0.5,
        // 0.75.
        for (int i = 0; i < length; ++i)
            samples[i] *= start + i * step;
    }

    previous = float (end);
}
