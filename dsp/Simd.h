#pragma once

#include "dsp/SampleBlock.h"

#include <xsimd/xsimd.hpp>

/** The vector types and the few operations on them that xsimd lacks. SSE2 only, which every x86-64 processor has.

    Never initialise a vector with braces: xsimd takes them for a list of all its lanes, and reads past a single value.
*/
namespace simd
{
/** One frame: the left channel in the first lane, the right in the second. */
using Stereo = xsimd::batch<double, xsimd::sse2>;

/** Four single-precision values. */
using Floats = xsimd::batch<float, xsimd::sse2>;

inline Stereo stereo (double leftValue, double rightValue)
{
    return _mm_setr_pd (leftValue, rightValue);
}

inline double left (Stereo frame)
{
    return _mm_cvtsd_f64 (frame);
}

inline double right (Stereo frame)
{
    return _mm_cvtsd_f64 (_mm_unpackhi_pd (frame, frame));
}

inline Stereo roundToSingle (Stereo frame)
{
    return _mm_cvtps_pd (_mm_cvtpd_ps (frame));
}

/** Two frames side by side in single precision. firstFrame() and secondFrame() take them apart again. */
inline Floats packFrames (Stereo first, Stereo second)
{
    return _mm_movelh_ps (_mm_cvtpd_ps (first), _mm_cvtpd_ps (second));
}

inline Stereo firstFrame (Floats frames)
{
    return _mm_cvtps_pd (frames);
}

inline Stereo secondFrame (Floats frames)
{
    return _mm_cvtps_pd (_mm_movehl_ps (frames, frames));
}

/** Reads a block frame by frame. A mono block fills both lanes. */
class FrameReader
{
public:
    explicit FrameReader (const ConstSampleBlock& block)
        : lefts (block.getChannelPointer (0)),
          rights (block.getChannelPointer (block.getNumChannels() > 1 ? 1 : 0))
    {
    }

    Stereo operator[] (size_t frame) const { return stereo (lefts[frame], rights[frame]); }

private:
    const double* lefts;
    const double* rights;
};

/** Writes `function (frame)` to the output for every frame of the input, which may be the same block.

    A mono block takes the left lane; channels beyond the second are not touched. The function should keep its state in
    local variables: the compiler has to assume that writing a sample changes any member.
*/
template <typename Function>
void transformFrames (const ConstSampleBlock& input, const SampleBlock& output, Function&& function)
{
    jassert (input.getNumSamples() == output.getNumSamples());

    const FrameReader frames (input);
    auto* lefts = output.getChannelPointer (0);
    auto* rights = output.getChannelPointer (output.getNumChannels() > 1 ? 1 : 0);

    for (size_t i = 0, length = input.getNumSamples(); i < length; ++i)
    {
        const Stereo frame = function (frames[i]);
        rights[i] = right (frame);
        lefts[i] = left (frame); // last, because in mono both are the same sample
    }
}

/** Rounds a number of values up to what transformFloats() takes. */
inline size_t toWholeVectors (size_t count)
{
    return (count + Floats::size - 1) / Floats::size * Floats::size;
}

/** Replaces the values by `function (values)`, four at a time. Their number must be a multiple of four. */
template <typename Function>
void transformFloats (std::span<float> values, Function&& function)
{
    jassert (values.size() % Floats::size == 0);

    for (size_t i = 0; i < values.size(); i += Floats::size)
        function (Floats::load_unaligned (values.data() + i)).store_unaligned (values.data() + i);
}
} // namespace simd
