#pragma once

#include "dsp/SampleBlock.h"
#include "engine/LevelWindow.h"

#include <array>
#include <atomic>
#include <limits>
#include <optional>

/** The levels at one point of the chain, left and right, on their way from the audio thread to the needles.

    A level is the mean of the last few blocks' RMS levels, or of as many as have come since the preparation; blocks
    shorter than a few dozen samples are measured together. The highest is held until the editor takes it.
*/
class LevelMeters
{
public:
    static constexpr float meterFloorDb = -60.0f;

    void prepareMeters (const juce::dsp::ProcessSpec&);

    /** Audio thread. A mono block shows on both sides. */
    void updateRmsLevel (const ConstSampleBlock&, bool renderedOffline);

    /** The highest level since the last call, in dB, or nothing if no block has come since. Any thread. */
    std::optional<float> readAndResetRmsLevel (int channel);

    /** How long all the audio that has been metered plays, in seconds. Any thread. */
    double getSecondsMetered() const noexcept { return secondsMetered.load (std::memory_order_relaxed); }

    /** How long the part of it that an offline render handed over plays, in seconds. Any thread. */
    double getSecondsRendered() const noexcept { return secondsRendered.load (std::memory_order_relaxed); }

    /** How long the longest block that the host prepared for plays, in seconds; 0 before then. Any thread. */
    double getPreparedBlockSeconds() const noexcept { return preparedBlockSeconds.load (std::memory_order_relaxed); }

private:
    // What a read leaves behind: the floor, until a block has been measured.
    static constexpr float unmeasured = -std::numeric_limits<float>::infinity();

    struct Channel
    {
        void push (float levelDb);

        LevelWindow window;
        std::atomic<float> held { meterFloorDb };
    };

    std::array<Channel, 2> channels;

    // What has come of the blocks that are too short to be measured alone.
    std::array<double, 2> pendingSquares {};
    size_t pendingSamples = 0;

    double sampleRate = 44100.0;
    std::atomic<double> secondsMetered { 0.0 }, secondsRendered { 0.0 }; // written by the audio thread alone
    std::atomic<double> preparedBlockSeconds { 0.0 };
};
