#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <atomic>

/** What the plug-in is told about the host's timeline. It starts out playing. */
class Transport final : public juce::AudioPlayHead
{
public:
    /** Any thread may start and stop the transport. */
    void setPlaying (bool shouldPlay) { playing = shouldPlay; }
    bool isPlaying() const { return playing; }

    /** The position, in samples, belongs to the thread that processes. */
    void setTime (int samples) { time = samples; }
    int getTime() const { return time; }

    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo position;
        position.setIsPlaying (playing);
        position.setTimeInSamples (time);
        return position;
    }

private:
    std::atomic<bool> playing = true;
    int time = 0;
};
