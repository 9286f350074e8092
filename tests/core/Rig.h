/*
 * Wraps one processor in a small host: it applies settings, prepares the processor and plays
 * buffers through it block by block. The rig is also the play head, so its playing flag is what
 * the processor reads as the state of the transport. Two global values go back to 0 when a rig is
 * destroyed, so that they do not carry over into the next test.
 */
#pragma once

#include "dsp/SharedRandom.h"
#include "tests/support/ProcessorFixture.h"
#include "tests/support/Signals.h"

/** A new instance in a host with no message loop: first the settings, then one preparation, then audio. */
class Rig final : private juce::AudioPlayHead
{
public:
    struct Format
    {
        double sampleRate = 48000.0;
        int blockSize = 512, channels = 2;
    };

    explicit Rig (const Settings& settings = {}) : Rig (settings, Format()) {}

    // The settings go in before the preparation, so that the audio starts out at their values and
    // does not glide there from the defaults.
    Rig (const Settings& settings, Format formatIn) : format (formatIn)
    {
        setPlain (processor, settings);
        processor.setPlayHead (this);
        processor.setPlayConfigDetails (format.channels, format.channels, format.sampleRate, format.blockSize);
        prepare (processor, format.sampleRate, format.blockSize);
    }

    ~Rig() override { gHissDim = gRawInputMeter = 0.0f; }

    void set (Param param, float value) { setPlain (processor, param, value); }

    int samplesIn (double seconds) const { return juce::roundToInt (seconds * format.sampleRate); }

    Audio silence (double seconds) const { return constant (format.channels, samplesIn (seconds), 0); }

    Audio tone (double hz, double peakDb, double seconds) const
    {
        return sine (format.channels, samplesIn (seconds), hz / format.sampleRate, fromDb (peakDb));
    }

    // Takes the audio by value, processes it in place and returns it. The blocks point into that
    // buffer, and the last one holds what is left: 1000 samples at a size of 512 become blocks of
    // 512 and 488. A size of 0 stands for the format's own.
    template <typename Sample>
    juce::AudioBuffer<Sample> play (juce::AudioBuffer<Sample> audio, int blockSize = 0)
    {
        const auto step = blockSize > 0 ? blockSize : format.blockSize;

        for (int start = 0; start < audio.getNumSamples(); start += step)
        {
            juce::AudioBuffer<Sample> block (audio.getArrayOfWritePointers(), audio.getNumChannels(), start,
                                             std::min (step, audio.getNumSamples() - start));
            processor.processBlock (block, midi);
        }

        return audio;
    }

    const Format format;
    bool playing = true;
    juce::MidiBuffer midi;

private:
    // Every rig draws the same hiss, so that two renders can be compared.
    struct FixedSeed
    {
        FixedSeed() { SharedRandom::setSeed (563); }
    };

    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo position;
        position.setIsPlaying (playing);
        return position;
    }

    // The order of these members matters: the seed is set and the folder exists before the
    // processor is constructed, and the folder is still there when the processor is destroyed.
    FixedSeed fixedSeed;
    TemporaryFolder documents;

public:
    PluginProcessor processor { documents.get() };
};

// Keeps duplicates and puts the right-hand settings last, so that they override the left-hand ones
// when applied in order.
inline Settings operator+ (Settings settings, const Settings& more)
{
    settings.insert (settings.end(), more.begin(), more.end());
    return settings;
}

inline std::string describe (const Settings& settings)
{
    std::ostringstream text;

    for (const auto& [param, value] : settings)
        text << nameOf (param) << " = " << value << "; ";

    return text.str();
}

inline const Settings noWow { { Param::modulationOn, 0 } };
inline const Settings through { { Param::tape, 1 } };

// Empty because 456 at 15 is what a new instance starts with.
inline const Settings tape456At15 {};
inline const Settings tape456At30 { { Param::ips, 1 } };
inline const Settings tape900At15 { { Param::formula, 1 } };
inline const Settings tape900At30 { { Param::formula, 1 }, { Param::ips, 1 } };
