#pragma once

#include <juce_dsp/juce_dsp.h>

/** A one-pole smoother for settings. Each step covers a fixed fraction of the way that is left. */
class MSmoother
{
public:
    MSmoother() { setTime (time); }

    void prepare (const juce::dsp::ProcessSpec& spec)
    {
        sampleRate = spec.sampleRate;
        setTime (time);
    }

    /** The "time" is the fraction per step at 44100 Hz, so a larger one is faster. Other rates glide as fast in
        seconds. 0 or less keeps the present time. Returns the time in use, which is limited to 1e-6 to 10.
    */
    double setTime (double newTime)
    {
        if (newTime > 0)
            time = newTime;

        const auto limited = std::clamp (time, minimumTime, maximumTime);
        coefficient = double (float (limited) * referenceRate) / sampleRate;
        return limited;
    }

    /** The value jumps to its target once it is nearer than 1e-6 times this scale. */
    void setSnapScale (double scale) { snapDistance = scale * minimumTime; }

    void setCurrentValue (double value) { current = value; }

    double process (double target)
    {
        current += (target - current) * coefficient;

        if (std::abs (target - current) < snapDistance)
            current = target;

        return current;
    }

private:
    static constexpr double minimumTime = 1.0e-6f, maximumTime = 10.0;
    static constexpr float referenceRate = 44100.0f;

    double sampleRate = referenceRate, time = 0.001, coefficient = 0, current = 0, snapDistance = minimumTime;
};
