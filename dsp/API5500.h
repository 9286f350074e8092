#pragma once

#include "dsp/SampleBlock.h"

/** An equaliser band: one output of a state-variable filter, scaled by a gain, alone or added to the dry signal. */
class API5500
{
public:
    enum class Type
    {
        lowPass = 0,
        highPass = 1,
        lowShelf = 2,
        highShelf = 3,
        bandPass = 4,
        peak = 5
    };

    API5500();

    void prepare (const juce::dsp::ProcessSpec&);

    void setType (Type);

    /** In Hz. The band is never tuned above 0.499 of the sample rate. */
    void setFrequency (double);
    void setQ (double);

    /** The share of the filter's output. Shelves and the peak are flat at 0, and cut below it. */
    void setGain (double);

    /** The factor on the dry part of the shelves and the peak. */
    void setDryGain (double factor) { dryGain = factor; }

    /** When on, the gain glides to each new value over 11025 steps, starting from 0. */
    void setUseSmoothedGain (bool shouldGlide) { useSmoothedGain = shouldGlide; }

    /** A disabled band passes its input, while its gain glides on. */
    void setEnabled (bool shouldBeEnabled) { enabled = shouldBeEnabled; }

    double processSample (int channel, double x) { return filterSample (channel, x, smoothedGain); }

    /** The channels take their turns on the one glide: the right goes on from where the left ends. */
    void process (const SampleBlock&);

private:
    void updateCoefficients();
    double filterSample (int channel, double x, juce::SmoothedValue<double>& glide);

    juce::dsp::StateVariableTPTFilter<double> filter;
    Type type = Type::peak;
    double sampleRate = 44100.0, frequency = 1000.0, q = 0.5, gain = 1.0, dryGain = 1.0;
    juce::SmoothedValue<double> smoothedGain;
    int stepsPerSample = 1;
    bool enabled = true, useSmoothedGain = false;
};
