#pragma once

#include "dsp/Simd.h"

/** What a level detector averages: the magnitude of the signal, or its square. */
enum class DetectorMode
{
    peak = 0,
    rms = 1
};

/** The one-pole with which a level detector rises and falls.

    Its times are relative to a detector frequency: the time constant is time / (2 pi frequency) seconds. At 1000 / 2 pi
    Hz, they would be milliseconds.
*/
struct Ballistics
{
    static double exponentFor (double detectorHz, double sampleRate)
    {
        return -juce::MathConstants<double>::twoPi * detectorHz / sampleRate;
    }

    static double coefficientFor (double time, double exponent)
    {
        constexpr auto shortestTime = 0.001;
        return time < shortestTime ? 0.0 : std::exp (exponent / time);
    }

    double follow (double envelope, double input) const
    {
        return simd::left (follow (simd::Stereo (envelope), simd::Stereo (input)));
    }

    // Whether audio is above its envelope cannot be predicted, so both ways are worked out. The faster one ends higher
    // on the way up and lower on the way down, which picks the right one without a comparison.
    simd::Stereo follow (simd::Stereo envelope, simd::Stereo input) const
    {
        const auto attacked = envelope * attack + input * (1 - attack);
        const auto released = envelope * release + input * (1 - release);

        return attack <= release ? xsimd::max (attacked, released) : xsimd::min (attacked, released);
    }

    /** Coefficients: the share of the distance that is left after a sample. */
    double attack = 0, release = 0;
};
