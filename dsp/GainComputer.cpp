/*
 * Squares the side chain, smooths it with the detector and maps the mean square to decibels on a
 * curve whose constants are worked out when parameters change. The sample and block routes advance
 * the same detector, so one carries on from where the other stopped.
 */
#include "dsp/GainComputer.h"

using simd::Floats;
using simd::Stereo;

namespace
{
constexpr float floorDb = -100.0f;
constexpr float floorPower = 1.0e-10f;
constexpr float decibelsPerLogOfPower = 4.3429448f; // 10 / ln 10
constexpr float steepExpansion = 5.0f;
} // namespace

inline Floats GainComputer::Curve::gainDb (Floats power) const
{
    const auto levelDb = xsimd::log (xsimd::max (power, Floats (floorPower))) * decibelsPerLogOfPower;
    const auto excess = (levelDb - thresholdDb) * direction;
    const auto intoKnee = xsimd::max (excess + halfKnee, Floats (0.0f));
    // The parabola meets both straight parts. At 4:1 with a 10 dB knee its curvature is -0.0375: 0
    // dB at the knee's start, -0.94 dB at the threshold, and -3.75 dB at the end, which is also 5
    // * -0.75.
    const auto gain = xsimd::select (excess > Floats (halfKnee), excess * slope, intoKnee * intoKnee * kneeCurvature);

    return xsimd::max (gain, Floats (floorDb));
}

void GainComputer::setParameters (const Parameters& newParameters)
{
    if (std::exchange (parameters, newParameters) != newParameters)
        updateParameters();
}

void GainComputer::updateParameters()
{
    const auto compresses = parameters.mode == Mode::compress;
    const auto knee = std::max (0.0f, float (parameters.kneeDb));

    curve.thresholdDb = float (parameters.thresholdDb);
    curve.direction = compresses ? 1.0f : -1.0f;
    curve.halfKnee = knee / 2;
    curve.slope = float (1 / parameters.ratio - 1) * (parameters.mode == Mode::expandSteeply ? steepExpansion : 1.0f);
    curve.kneeCurvature = knee > 0 ? curve.slope / (2 * knee) : 0.0f;

    const auto kneeStartDb = curve.thresholdDb - curve.halfKnee;
    // Any power exceeds -1, so an expander is always computed, as is a compressor whose knee
    // starts below the level floor.
    curve.idlePower = compresses && kneeStartDb >= floorDb ? std::exp (kneeStartDb / decibelsPerLogOfPower) : -1.0f;

    detector.setTimes (parameters.attack, parameters.release);
}

double GainComputer::getGain (double x)
{
    const auto power = detector.follow (Stereo (x * x));
    const auto gainDb = simd::firstFrame (curve.gainDb (simd::packFrames (power, power)));

    return juce::Decibels::decibelsToGain (simd::left (gainDb));
}

std::array<double, 2> GainComputer::sumGainsDb (const ConstSampleBlock& sideChain)
{
    const simd::FrameReader frames (sideChain);
    const auto length = sideChain.getNumSamples();

    auto follower = detector;
    const auto powerAt = [&] (size_t i) { return follower.follow (frames[i] * frames[i]); };
    Stereo sum (0.0);

    // Two frames fill a vector. The last of an odd block goes alone.
    for (size_t i = 0; i < length; i += 2)
    {
        const auto isPair = i + 1 < length;
        const auto first = powerAt (i);
        // powerAt() advances the detector, so it must run once per frame and in order. A last odd
        // frame is doubled instead, and only its first half is added up.
        const auto powers = simd::packFrames (first, isPair ? powerAt (i + 1) : first);

        // Only the curve may be skipped; the detector has already taken in both frames.
        if (curve.mayAct (powers))
        {
            const auto gains = curve.gainDb (powers);
            sum += isPair ? simd::firstFrame (gains) + simd::secondFrame (gains) : simd::firstFrame (gains);
        }
    }

    detector = follower;
    return { simd::left (sum), sideChain.getNumChannels() > 1 ? simd::right (sum) : 0.0 };
}
