#pragma once

#include "dsp/SampleBlock.h"

#include <vector>

/** A short one-channel delay in single precision, which glides after a moving delay time. */
class ModulatedDelayLine
{
public:
    /** Empties the line, and keeps its delay in samples as far as it fits. */
    void prepare (const juce::dsp::ProcessSpec&, double maximumSeconds);

    void clear();

    /** Limited to what the line holds. */
    void setDelayMs (float ms) { targetDelay = toSamples (ms); }

    /** The share of the way to the set delay that each sample covers; 0.001 unless set. */
    void setGlideCoefficient (float coefficient) { glideCoefficient = coefficient; }

    void processSample (double& sample) { sample = step (sample, targetDelay, position); }

    /** As setDelayMs() and processSample() for each sample in turn. */
    void process (std::span<double> samples, std::span<const float> delaysMs);

private:
    struct Position
    {
        int write = 0;
        float delay = 0; // in samples
    };

    float toSamples (float ms) const { return float (std::clamp (ms, 0.0f, maximumMs) * samplesPerMs); }
    float step (double x, float target, Position&);

    std::vector<float> buffer { 0.0f };
    Position position;
    double samplesPerMs = 44.1;
    float maximumMs = 0, targetDelay = 0, glideCoefficient = 0.001f;
};

inline float ModulatedDelayLine::step (double x, float target, Position& at)
{
    constexpr auto snapDistance = 0.00001f;
    const auto length = int (buffer.size());

    at.delay += (target - at.delay) * glideCoefficient;

    // The second test makes this a branch, which is hardly ever taken. A selection would hold up every sample.
    if (std::abs (target - at.delay) < snapDistance && at.delay != target) [[unlikely]]
        at.delay = target;

    const auto whole = int (at.delay);
    const auto newer = at.write - whole + (at.write < whole ? length : 0);
    const auto older = (newer == 0 ? length : newer) - 1;

    buffer[at.write] = float (x);
    at.write = at.write + 1 == length ? 0 : at.write + 1;

    return buffer[newer] + (buffer[older] - buffer[newer]) * (at.delay - float (whole));
}
