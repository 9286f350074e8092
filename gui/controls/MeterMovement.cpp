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

// Longer than any block that a host plays: after a longer wait, the host has stopped sending blocks.
constexpr int longestWaitMs = 2000;

// A wait is remembered for one or two of these spans, so that one that comes a few times in a span is never forgotten.
constexpr int spanMs = 3000;
} // namespace

MeterMovement::MeterMovement (int readoutHoldMs, int stepMs) : waits (stepMs), holdMs (readoutHoldMs)
{
    follower.prepare ({ followerRate, 1, 1 });
    follower.setTimes (needleAttack, needleRelease);

    readout.reset (stepsPerFall);
}

void MeterMovement::step (std::optional<float> rmsDb, int stepsHeard, int stepsPerBlock)
{
    if (rmsDb.has_value())
    {
        lastRmsDb = *rmsDb;
        waits.blockCame();
    }
    else if (! waits.stepWithoutBlock (stepsHeard, stepsPerBlock))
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

//======================================================================================================================
MeterMovement::BlockWaits::BlockWaits (int stepMs)
    : longestWait (longestWaitMs / stepMs),
      stepsPerSpan (spanMs / stepMs)
{
    jassert (stepMs > 0);
}

void MeterMovement::BlockWaits::blockCame()
{
    countStep();

    if (blockHasCome)
        longestInSpans[0] = std::max (longestInSpans[0], stepsWithoutBlock);

    blockHasCome = true;
    stepsWithoutBlock = 0;
}

bool MeterMovement::BlockWaits::stepWithoutBlock (int stepsHeard, int stepsPerBlock)
{
    countStep();

    if (! blockHasCome)
        return false;

    if (++stepsWithoutBlock > longestWait)
    {
        // The host has stopped. When it plays again, its blocks may come otherwise.
        blockHasCome = false;
        longestInSpans = { -1, -1 };
        return false;
    }

    // Until a wait has ended, the first one may be as long as any. A block may always come a step late, as when the
    // host's thread is held up once, without the needle dipping; and as late as the longest block that the host
    // prepared for, which it may send at any time, or in one handover of shorter ones, when its load grows.
    const auto expectedWait = std::max (longestInSpans[0], longestInSpans[1]);
    const auto learnedWait = expectedWait >= 0 ? std::max ({ expectedWait, stepsPerBlock, 1 }) : longestWait;

    // Nor does a host call again later than the audio that it gave last has played, unless it has stopped: a pause
    // in playing, or a single block, is no wait for the next one.
    return stepsWithoutBlock <= std::min (learnedWait, stepsHeard);
}

void MeterMovement::BlockWaits::countStep()
{
    if (++stepsInSpan < stepsPerSpan)
        return;

    longestInSpans = { -1, longestInSpans[0] };
    stepsInSpan = 0;
}
