#pragma once

#include "dsp/SharedRandom.h"

#include <cstdint>
#include <optional>

/** A random deviation of up to 1 % that is renewed at irregular times, like the values of parts that warm and cool. */
class Drift
{
public:
    /** Each interval is longer or shorter than the usual one by the new deviation times `irregularity`. */
    Drift (float usualIntervalMs, float irregularityIn) : intervalMs (usualIntervalMs), irregularity (irregularityIn) {}

    /** A new deviation when one is due. The first is due at once. The clock may wrap round. */
    std::optional<float> poll (std::uint32_t nowMs)
    {
        const auto drawn = float (SharedRandom::nextInt (200) - 100) / 10000.0f;
        const auto due =
            ! deviation.has_value() || float (nowMs - renewedMs) >= (1 + irregularity * drawn) * intervalMs;

        if (! due || drawn == deviation)
            return {};

        renewedMs = nowMs;
        return deviation = drawn;
    }

private:
    float intervalMs, irregularity;
    std::optional<float> deviation;
    std::uint32_t renewedMs = 0;
};
