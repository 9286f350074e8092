#pragma once

#include "dsp/Simd.h"

#include <array>

/** A second-order section for two channels at once. It passes audio unchanged until it is given coefficients.

    It has the response and the states of juce::dsp::IIR::Filter (transposed direct form II), at a quarter of the cost.
*/
class StereoBiquad
{
public:
    /** b0, b1, b2, a0, a1, a2, as juce::dsp::IIR::ArrayCoefficients designs them. */
    using Coefficients = std::array<double, 6>;

    void setCoefficients (const Coefficients& left, const Coefficients& right);
    void setCoefficients (const Coefficients& both) { setCoefficients (both, both); }

    void reset() { s1 = s2 = 0.0; }

    void process (const SampleBlock& block) { process (block, block); }
    void process (const ConstSampleBlock& input, const SampleBlock& output);

    /** As one filter after the other, for little more than the cost of one: each works while the other waits. */
    static void processInSeries (StereoBiquad& first, StereoBiquad& second, const ConstSampleBlock& input,
                                 const SampleBlock& output);

private:
    simd::Stereo processFrame (simd::Stereo);
    void takeStateOf (const StereoBiquad&);
    bool isTransparent() const;

    simd::Stereo b0 = 1.0, c1 = 0.0, c2 = 0.0, a1 = 0.0, a2 = 0.0;
    simd::Stereo s1 = 0.0, s2 = 0.0;
};
