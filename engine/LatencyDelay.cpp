/*
 * Holds one latency's worth of samples per channel in a ring, and either swaps them with the block
 * or just records the block over them.
 */
#include "engine/LatencyDelay.h"

void LatencyDelay::prepare (const juce::dsp::ProcessSpec& spec, int latencySamples)
{
    ring.setSize (int (spec.numChannels), latencySamples);
    ring.clear();
    oldest = 0;
}

void LatencyDelay::process (const SampleBlock& block, bool needed)
{
    const auto latency = size_t (ring.getNumSamples());
    const auto length = block.getNumSamples();

    // With an empty ring the loop below could not advance, and the modulo would divide by zero.
    if (latency == 0)
        return;

    // To be ready, it only has to hear the end of the block.
    for (auto done = needed ? 0 : length - std::min (length, latency); done < length;)
    {
        // A run stops where the ring ends. With a latency of 3 and a block of 5, starting at 0,
        // the runs are 3 and 2 samples long and oldest ends at 2.
        const auto run = std::min (length - done, latency - oldest);

        for (size_t channel = 0; channel < block.getNumChannels(); ++channel)
        {
            const auto samples = channelOf (block, channel).subspan (done, run);
            auto* stored = ring.getWritePointer (int (channel), int (oldest));

            if (needed)
                std::swap_ranges (samples.begin(), samples.end(), stored);
            else
                std::ranges::copy (samples, stored);
        }

        done += run;
        oldest = (oldest + run) % latency;
    }
}
