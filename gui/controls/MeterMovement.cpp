#include "gui/controls/MeterMovement.h"

namespace
{
constexpr float sineCrestDb = 3.0f;
constexpr float ceilingDb = 12.0f;

// The follower gets one sample for each step, so these only set its coefficients: 0.752 rising and 0.816 falling.
constexpr double followerRate = 44100.0, needleAttack = 0.5, needleRelease = 0.7;

// The scale is crowded at its quiet end, as on a moving-coil meter.
constexpr float needleRangeLow = -60.0f, needleRangeHigh = 0.0f, needleLaw = 3.1f;

constexpr int stepsPerFall = 11;
} // namespace

MeterMovement::MeterMovement (int readoutHoldMs) : holdMs (readoutHoldMs)
{
    follower.prepare ({ followerRate, 1, 1 });
    follower.setTimes (needleAttack, needleRelease);

    readout.reset (stepsPerFall);
}

void MeterMovement::step (std::optional<float> rmsDb, int stepsToKeepLevel)
{
    if (rmsDb.has_value())
    {
        lastRmsDb = *rmsDb;
        stepsWithoutBlock = 0;
    }
    else if (stepsWithoutBlock < stepsToKeepLevel)
    {
        ++stepsWithoutBlock;
    }
    else
    {
        lastRmsDb = floorDb;
    }

    level = juce::jlimit (floorDb, ceilingDb, lastRmsDb + sineCrestDb);

    stepNeedle();
    stepReadout();
}

void MeterMovement::stepNeedle()
{
    const auto envelope = float (follower.process (juce::Decibels::decibelsToGain (level)));
    const auto envelopeDb = juce::Decibels::gainToDecibels (envelope);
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
