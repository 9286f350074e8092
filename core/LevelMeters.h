#pragma once

#include "dsp/SampleBlock.h"
#include "engine/LevelWindow.h"

#include <array>
#include <atomic>

/** The levels at one point of the chain, left and right, on their way from the audio thread to the needles.

    A level is the mean of the last few blocks' RMS levels. The highest is held until the editor takes it.
*/
class LevelMeters
{
public:
    static constexpr float meterFloorDb = -60.0f;

    void prepareMeters (const juce::dsp::ProcessSpec&);

    /** Audio thread. A mono block shows on both sides. */
    void updateRmsLevel (const ConstSampleBlock&);

    /** The highest level since the last call, in dB. Any thread. */
    float readAndResetRmsLevel (int channel) { return channels[size_t (channel)].held.exchange (meterFloorDb); }

private:
    struct Channel
    {
        void push (float levelDb);

        LevelWindow window;
        std::atomic<float> held { meterFloorDb };
    };

    std::array<Channel, 2> channels;
};
