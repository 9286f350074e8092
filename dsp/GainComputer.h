#pragma once

#include "dsp/EnvelopeFollower.h"

#include <array>

/** An RMS detector and a static curve with a soft knee: turns a side-chain signal into a gain.

    Use it either sample by sample on one channel, or on blocks, where it follows two channels each on its own.
*/
class GainComputer
{
public:
    enum class Mode
    {
        compress = 0,
        expand = 1,
        expandSteeply = 2
    };

    struct Parameters
    {
        bool operator== (const Parameters&) const = default;

        double thresholdDb = 0, ratio = 1;
        double attack = 1, release = 100; // see EnvelopeFollower
        double kneeDb = 0;                // the full width
        Mode mode = Mode::compress;
    };

    GainComputer() { updateParameters(); }

    void prepare (const juce::dsp::ProcessSpec& spec) { detector.prepare (spec); }

    /** Costs nothing when they have not changed. */
    void setParameters (const Parameters&);
    const Parameters& getParameters() const { return parameters; }

    /** The gain factor after one more sample of the side chain. */
    double getGain (double x);
    double processSample (double x, double value) { return value * getGain (x); }

    /** For the left and the right channel, the sum over the block of every sample's gain in dB (each at least -100).
        The right sum of a mono block is 0.
    */
    std::array<double, 2> sumGainsDb (const ConstSampleBlock& sideChain);

private:
    /** From a mean square to a gain in dB. An expander is a compressor with the level axis turned round. */
    struct Curve
    {
        bool mayAct (simd::Floats power) const { return xsimd::any (power > simd::Floats (idlePower)); }
        simd::Floats gainDb (simd::Floats power) const;

        float thresholdDb, direction, halfKnee, slope, kneeCurvature;
        float idlePower; // up to here the gain is 0 dB for certain, and needs no logarithm
    };

    void updateParameters();

    Parameters parameters;
    EnvelopeFollower detector;
    Curve curve {};
};
