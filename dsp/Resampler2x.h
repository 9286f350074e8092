#pragma once

#include "dsp/FirDecimator.h"
#include "dsp/SampleBlock.h"

#include <array>
#include <vector>

/** A cheap way to twice the sample rate and back, for one or two channels: up by repeating each sample, down through a
    FirDecimator. The round trip takes about 20 samples.
*/
class Resampler2x
{
public:
    static constexpr int ratio = 2;

    void prepare (const juce::dsp::ProcessSpec&);

    /** The output must be at least twice as long as the input. What it has beyond that is cleared. */
    void upsample (const ConstSampleBlock& input, const SampleBlock& output);

    /** Fills the output from twice as many samples of the upsampled block. */
    void downsample (const SampleBlock& output, const ConstSampleBlock& upsampled);

private:
    std::array<juce::Interpolators::ZeroOrderHold, 2> interpolators;
    std::array<FirDecimator, 2> decimators;
    std::vector<float> baseRateWork, doubleRateWork;
};
