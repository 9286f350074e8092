#pragma once

#include "tools/host/Transport.h"
#include "tools/host/WavFile.h"

#include <juce_audio_processors/juce_audio_processors.h>

/** A stereo track that loops the music through the plug-in. While the transport is stopped, the plug-in gets silence.
    Prepare and release it on the message thread.
*/
class Track final : public juce::AudioSource
{
public:
    Track (juce::AudioProcessor& plugin, Transport& transport);
    ~Track() override;

    void prepareToPlay (int blockSize, double sampleRate) override;
    void releaseResources() override;
    void getNextAudioBlock (const juce::AudioSourceChannelInfo& output) override;

private:
    void readMusic (juce::AudioBuffer<float>& block, bool isPlaying) const;

    juce::AudioProcessor& plugin;
    Transport& transport;
    Recording music;
    juce::AudioBuffer<float> scratch;
    juce::MidiBuffer midi;
};
