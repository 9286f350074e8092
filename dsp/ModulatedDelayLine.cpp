#include "dsp/ModulatedDelayLine.h"

void ModulatedDelayLine::prepare (const juce::dsp::ProcessSpec& spec, double maximumSeconds)
{
    samplesPerMs = spec.sampleRate / 1000;

    const auto longest = std::trunc (spec.sampleRate * maximumSeconds);
    buffer.resize (size_t (longest) + 1);
    maximumMs = float (longest / samplesPerMs);

    // A delay left over from a higher sample rate may be longer than the new line.
    targetDelay = std::min (targetDelay, float (longest));
    position.delay = std::min (position.delay, float (longest));
    clear();
}

void ModulatedDelayLine::clear()
{
    std::ranges::fill (buffer, 0.0f);
    position.write = 0;
}

void ModulatedDelayLine::process (std::span<double> samples, std::span<const float> delaysMs)
{
    jassert (delaysMs.size() >= samples.size());

    // Locals, which can stay in registers while the buffer is written.
    auto at = position;
    auto target = targetDelay;

    for (size_t i = 0; i < samples.size(); ++i)
    {
        target = toSamples (delaysMs[i]);
        samples[i] = step (samples[i], target, at);
    }

    position = at;
    targetDelay = target;
}
