#pragma once

#include "dsp/SampleBlock.h"

// Encoding and decoding work in place on a stereo block. The mid takes the left channel's place, and the side the right
// one's.

inline void encodeMidSide (const SampleBlock& block)
{
    const auto lefts = channelOf (block, 0), rights = channelOf (block, 1);

    for (size_t i = 0; i < lefts.size(); ++i)
    {
        const auto left = lefts[i], right = rights[i];
        lefts[i] = (left + right) * 0.5;
        rights[i] = (left - right) * 0.5;
    }
}

inline void decodeMidSide (const SampleBlock& block)
{
    const auto mids = channelOf (block, 0), sides = channelOf (block, 1);

    for (size_t i = 0; i < mids.size(); ++i)
    {
        const auto mid = mids[i], side = sides[i];
        mids[i] = mid + side;
        sides[i] = mid - side;
    }
}

inline void roundToSingle (std::span<double> samples)
{
    for (auto& sample : samples)
        sample = float (sample);
}
