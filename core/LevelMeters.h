#pragma once

#include <juce_dsp/juce_dsp.h>

#include <array>
#include <atomic>
#include <vector>

/** The levels at one point of the chain, left and right, on their way from the audio thread to the needles.

    A level is the mean of the last few blocks' RMS levels. The highest is held until the editor takes it.
*/
class LevelMeters
{
public:
    static constexpr float meterFloorDb = -60.0f;

    void prepareMeters (const juce::dsp::ProcessSpec&);

    /** Audio thread. A mono block shows on both sides. */
    void updateRmsLevel (const juce::dsp::AudioBlock<const double>&);

    /** The highest level since the last call, in dB. Any thread. */
    float readAndResetRmsLevel (int channel) { return channels[size_t (channel)].held.exchange (meterFloorDb); }

private:
    struct Channel
    {
        void push (float levelDb);

        std::vector<float> window;
        std::atomic<float> held { meterFloorDb };
    };

    std::array<Channel, 2> channels;
};
