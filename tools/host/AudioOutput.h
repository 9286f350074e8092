#pragma once

#include "tools/host/SilentDevice.h"

#include <juce_audio_devices/juce_audio_devices.h>

#include <optional>

/** Plays a source on the default sound card. Without one it still keeps the source running, so that meters move. */
class AudioOutput
{
public:
    AudioOutput (juce::AudioSource& source, int preferredBlockSize);
    ~AudioOutput();

    juce::String getDescription() const;

private:
    juce::AudioSourcePlayer player;
    juce::AudioDeviceManager devices;
    std::optional<SilentDevice> silentDevice;
};
