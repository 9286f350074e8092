#include "gui/controls/MeterMovement.h"

namespace
{
constexpr float sineCrestDb = 3.0f;
constexpr float ceilingDb = 12.0f;

constexpr float riseCoefficient = 0.75205f, fallCoefficient = 0.81584f;

// The scale is crowded at its quiet end, as on a moving-coil meter.
constexpr float needleRangeLow = -60.0f, needleRangeHigh = 0.0f, needleLaw = 3.1f;

constexpr int stepsPerFall = 11;
} // namespace

MeterMovement::MeterMovement (int readoutHoldMs) : holdMs (readoutHoldMs)
{
    readout.reset (stepsPerFall);
}

void MeterMovement::step (float rmsDb)
{
    level = juce::jlimit (floorDb, ceilingDb, rmsDb + sineCrestDb);

    stepNeedle();
    stepReadout();
}

void MeterMovement::stepNeedle()
{
    const auto square = juce::square (juce::Decibels::decibelsToGain (level));
    meanSquare = square + (meanSquare - square) * (square > meanSquare ? riseCoefficient : fallCoefficient);

    const auto envelopeDb = juce::Decibels::gainToDecibels (std::sqrt (meanSquare));
    const auto proportion = juce::jmap (envelopeDb, needleRangeLow, needleRangeHigh, 0.0f, 1.0f);

    deflection = std::pow (juce::jlimit (0.0f, 1.0f, proportion), needleLaw);
}

void MeterMovement::stepReadout()
{
    if (level >= readout.getCurrentValue())
    {
        readout.setCurrentAndTargetValue (level);
        holdTimer.start (holdMs);
    }
    else if (! holdTimer.isRunning())
    {
        readout.setTargetValue (level);
        readout.skip (1);
    }
}
