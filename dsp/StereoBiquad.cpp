#include "dsp/StereoBiquad.h"

using simd::Stereo;

namespace
{
Stereo snapToZero (Stereo state)
{
    constexpr double inaudible = 1.0e-8f;
    return xsimd::select (xsimd::abs (state) > Stereo (inaudible), state, Stereo (0.0));
}
} // namespace

void StereoBiquad::setCoefficients (const Coefficients& left, const Coefficients& right)
{
    const auto a0 = simd::stereo (left[3], right[3]);
    const auto normalised = [&] (size_t i) { return simd::stereo (left[i], right[i]) / a0; };

    b0 = normalised (0);
    a1 = normalised (4);
    a2 = normalised (5);

    // With y = b0 x + s1 put into the state updates, the next state no longer has to wait for the output.
    c1 = normalised (1) - a1 * b0;
    c2 = normalised (2) - a2 * b0;
}

inline Stereo StereoBiquad::processFrame (Stereo x)
{
    const auto s = s1;
    s1 = (c1 * x + s2) - a1 * s;
    s2 = c2 * x - a2 * s;
    return b0 * x + s;
}

void StereoBiquad::takeStateOf (const StereoBiquad& other)
{
    s1 = snapToZero (other.s1);
    s2 = snapToZero (other.s2);
}

void StereoBiquad::process (const ConstSampleBlock& input, const SampleBlock& output)
{
    if (isTransparent())
    {
        if (input.getChannelPointer (0) != output.getChannelPointer (0))
            output.copyFrom (input);

        return;
    }

    auto local = *this;
    simd::transformFrames (input, output, [&] (Stereo x) { return local.processFrame (x); });
    takeStateOf (local);
}

void StereoBiquad::processInSeries (StereoBiquad& first, StereoBiquad& second, const ConstSampleBlock& input,
                                    const SampleBlock& output)
{
    auto a = first, b = second;
    simd::transformFrames (input, output, [&] (Stereo x) { return b.processFrame (a.processFrame (x)); });
    first.takeStateOf (a);
    second.takeStateOf (b);
}

// True for a peak or a shelf at unity gain, once it has rung out.
bool StereoBiquad::isTransparent() const
{
    const Stereo zero (0.0);
    return xsimd::all ((b0 == Stereo (1.0)) & (c1 == zero) & (c2 == zero) & (s1 == zero) & (s2 == zero));
}
