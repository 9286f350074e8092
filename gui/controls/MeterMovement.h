#pragma once

#include "dsp/EnvelopeFollower.h"
#include "gui/controls/GuiTimer.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <optional>

/** The ballistics of one needle and its readout, stepped once for each refresh of the meter.

    The readout jumps to a louder level at once, holds it for a time, and then glides down.
*/
class MeterMovement
{
public:
    static constexpr float floorDb = -60.0f;

    explicit MeterMovement (int readoutHoldMs);

    /** Takes the highest RMS level since the last step, in dB, or nothing if no block has come since.

        A host's block can outlast a step, so without one the last level stands for the given number of steps, while
        the next block may still be due. After that the host has stopped sending blocks, and the floor is read.
    */
    void step (std::optional<float> rmsDb, int stepsToKeepLevel = 0);

    /** The latest level in dB, raised so that a full-scale sine reads 0. */
    float getLevel() const noexcept { return level; }

    /** From 0 at the left stop to 1 at the right. */
    float getDeflection() const noexcept { return deflection; }

    float getReadout() const noexcept { return readout.getCurrentValue(); }

private:
    void stepNeedle();
    void stepReadout();

    float lastRmsDb = floorDb; // as if the floor had been measured, until a block has been
    int stepsWithoutBlock = 0;
    float level = floorDb;
    float deflection = 0.0f;
    EnvelopeFollower follower;

    juce::SmoothedValue<float> readout { floorDb };
    int holdMs;
    GuiTimer holdTimer { [this] { holdTimer.stop(); } };
};
