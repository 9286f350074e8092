#include "core/TapeSwitches.h"

namespace
{
constexpr float fadeFloorDb = -6.0f;
constexpr float fadeStep = 0.1f;

// The positions cross to the audio thread as one word, so that a block never sees half of a change.
constexpr unsigned freshBit = 1, tapeBit = 2, formulaBit = 4, ipsBit = 8;
} // namespace

void TapeSwitches::requestFade()
{
    waiting = true;
    fadeRequested = true;
}

void TapeSwitches::skipFade()
{
    // In this order, a switch that moves meanwhile is either applied here or keeps its request.
    fadeRequested = false;

    if (waiting)
        apply();

    fadeGain = 1.0f;
}

void TapeSwitches::apply()
{
    const auto bit = [this] (Param param, unsigned mask) { return mirrors.isOn (param) ? mask : 0u; };
    const auto read = [&]
    { return bit (Param::tape, tapeBit) | bit (Param::formula, formulaBit) | bit (Param::ips, ipsBit); };

    waiting = false;

    // If another thread moves and applies a switch meanwhile, the older positions must not be the last word.
    for (auto positions = read();; positions = read())
    {
        applied = positions | freshBit;

        if (positions == read())
            return;
    }
}

std::optional<TapeSwitches::Positions> TapeSwitches::takeApplied()
{
    const auto word = applied.exchange (0);

    if ((word & freshBit) == 0)
        return {};

    return Positions { (word & tapeBit) != 0, (word & formulaBit) != 0, (word & ipsBit) != 0 };
}

bool TapeSwitches::fadeDown()
{
    if (! waiting)
        return true;

    fadeGain = std::max (fadeGain - fadeStep, 0.0f);

    if (fadeGain > juce::Decibels::decibelsToGain (fadeFloorDb))
        return false;

    apply();
    return true;
}

bool TapeSwitches::fadeUp()
{
    fadeGain = std::min (fadeGain + fadeStep, 1.0f);
    return fadeGain == 1.0f;
}
