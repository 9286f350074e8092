#pragma once

#include <array>
#include <cstddef>

/** The settings of one dynamic-EQ band, in the order in which a profile table holds them. */
enum class BandSlot : std::size_t
{
    on,
    frequency, // Hz
    q,
    gain,      // dB, while the key is below the threshold
    direction, // exactly 1: a rising key cuts the band; otherwise it lifts it
    threshold, // dB
    release,   // ms
    attack,    // ms
    knee,      // dB
    ratio,
    keyLowPass,  // Hz
    keyHighPass, // Hz
    solo         // the band outputs its filtered key
};

inline constexpr std::size_t numBands = 5;
inline constexpr std::size_t numBandSlots = 13;

/** What the formula model sets besides the bands, whose slots come first. The host sees none of these. */
enum class InternalParameter : std::size_t
{
    wow = numBands * numBandSlots, // percent, of the slow modulation
    flutter,                       // likewise
    engineOn,
    lowEndMidSideOn, // selects nothing audible
    crossFeedMode,
    harmonics, // percent
    biasFiltersOn,
    biasFrequency, // Hz
    biasAmount,    // percent
    limiterOn,
    limiterThreshold, // dB
    limiterRelease,   // ms
    saturatorDrive,   // percent
    widenerSide,      // dB
    widenerPosition,  // 0 before the limiter, 1 after the shelves
    widenerLink       // the limiter's gain reduction widens further
};

inline constexpr std::size_t numInternalParameters = static_cast<std::size_t> (InternalParameter::widenerLink) + 1;

using InternalParameters = std::array<float, numInternalParameters>;
