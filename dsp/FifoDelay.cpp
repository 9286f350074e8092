#include "dsp/FifoDelay.h"

void FifoDelay::setDelay (const juce::dsp::ProcessSpec& spec, int samples)
{
    ring.setSize (int (spec.numChannels), std::max (samples, reservedDelay));
    restart (samples);
}

void FifoDelay::setDelay (int samples)
{
    bypassed = samples <= 0;
    restart (samples);
}

void FifoDelay::restart (int samples)
{
    delay = std::clamp (samples, 0, ring.getNumSamples());
    position = 0;
    ring.clear();
}

void FifoDelay::process (const SampleBlock& block, bool needed)
{
    if (bypassed || delay == 0)
        return;

    const auto length = int (block.getNumSamples());

    // The ring is exactly as long as the delay, so each new sample changes places with the one that is due. A line that
    // only listens can skip all but the end of the block.
    for (int done = needed ? 0 : std::max (0, length - delay); done < length;)
    {
        const auto run = std::min (length - done, delay - position);

        for (size_t channel = 0; channel < block.getNumChannels(); ++channel)
        {
            auto* samples = block.getChannelPointer (channel) + done;
            auto* stored = ring.getWritePointer (int (channel), position);

            if (needed)
                std::swap_ranges (samples, samples + run, stored);
            else
                std::copy_n (samples, run, stored);
        }

        done += run;
        position = (position + run) % delay;
    }
}
