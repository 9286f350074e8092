#pragma once

#include "tests/support/ProcessorFixture.h"

#include <thread>

/** An audio thread that feeds a processor in real time for as long as this object lives. While the transport plays,
    the signal is noise that swells and dies twice a second, so the needles never rest; otherwise it is silence.
*/
class PlayingHost final : private juce::AudioPlayHead
{
public:
    PlayingHost (PluginProcessor& processorIn, bool playingIn) : processor (processorIn), playing (playingIn)
    {
        processor.setPlayHead (this);
        prepare (processor, sampleRate, blockSize);
        thread = std::thread ([this] { run(); });
    }

    ~PlayingHost() override
    {
        finished = true;
        thread.join();
        processor.setPlayHead (nullptr);
    }

private:
    static constexpr int sampleRate = 48000, blockSize = 480, blocksPerBeat = 50;
    static constexpr std::chrono::milliseconds blockTime { 1000 * blockSize / sampleRate };

    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo position;
        position.setIsPlaying (playing);
        return position;
    }

    void run()
    {
        juce::AudioBuffer<double> buffer (2, blockSize);
        juce::MidiBuffer midi;
        juce::Random random (1);
        auto due = std::chrono::steady_clock::now();

        for (int block = 0; ! finished; ++block)
        {
            const auto level = playing ? juce::Decibels::decibelsToGain (-0.5 * (block % blocksPerBeat)) : 0.0;

            for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
                std::generate_n (buffer.getWritePointer (channel), blockSize,
                                 [&] { return level * (2.0 * random.nextDouble() - 1.0); });

            processor.processBlock (buffer, midi);
            std::this_thread::sleep_until (due += blockTime);
        }
    }

    PluginProcessor& processor;
    const bool playing;
    std::atomic<bool> finished { false };
    std::thread thread;
};
