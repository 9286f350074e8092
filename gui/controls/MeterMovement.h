#pragma once

#include "dsp/EnvelopeFollower.h"
#include "gui/controls/GuiTimer.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <limits>
#include <optional>

/** The ballistics of one needle and its readout, stepped once for each refresh of the meter.

    The readout jumps to a louder level at once, holds it for a time, and then glides down.
*/
class MeterMovement
{
public:
    static constexpr float floorDb = -60.0f;

    /** The steps come this many milliseconds apart. */
    MeterMovement (int readoutHoldMs, int stepMs);

    /** Takes the highest RMS level since the last step, in dB, or nothing if no block has come since.

        A host's blocks can come further apart than the steps, so without one the last level stands while the next
        block may still be due: for as many steps as have lately passed between two blocks, or as the longest block
        that the host prepared for takes to come, whichever is more, but no longer than the audio that came last takes
        to play out. After that the host has stopped sending blocks, and the floor is read.

        @param stepsHeard     how many steps may pass before the audio that came last has played and the next block
                              has come, however late; as many as any block takes, unless told
        @param stepsPerBlock  the same for the longest block that the host prepared for; a step, unless told
    */
    void step (std::optional<float> rmsDb, int stepsHeard = std::numeric_limits<int>::max(), int stepsPerBlock = 1);

    /** The latest level in dB, raised so that a full-scale sine reads 0. */
    float getLevel() const noexcept { return level; }

    /** From 0 at the left stop to 1 at the right. */
    float getDeflection() const noexcept { return deflection; }

    float getReadout() const noexcept { return readout.getCurrentValue(); }

private:
    /** Counts the steps that pass without a block, and remembers the longest wait between two blocks of late. */
    class BlockWaits
    {
    public:
        explicit BlockWaits (int stepMs);

        void blockCame();

        /** Returns whether the next block may still be due. */
        bool stepWithoutBlock (int stepsHeard, int stepsPerBlock);

    private:
        void countStep();

        const int longestWait, stepsPerSpan;
        bool blockHasCome = false; // and the host has not stopped since
        int stepsWithoutBlock = 0;

        // The longest wait that ended in this span of steps and in the last one; -1 for none.
        std::array<int, 2> longestInSpans { -1, -1 };
        int stepsInSpan = 0;
    };

    void stepNeedle();
    void stepReadout();

    float lastRmsDb = floorDb; // as if the floor had been measured, until a block has been
    BlockWaits waits;
    float level = floorDb;
    float deflection = 0.0f;
    EnvelopeFollower follower;

    juce::SmoothedValue<float> readout { floorDb };
    int holdMs;
    GuiTimer holdTimer { [this] { holdTimer.stop(); } };
};
