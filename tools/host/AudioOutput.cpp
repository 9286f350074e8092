/*
 * Opens a stereo output with no inputs and drives the source from it; if no device opens, a
 * SilentDevice pulls the source instead.
 */
#include "tools/host/AudioOutput.h"

AudioOutput::AudioOutput (juce::AudioSource& source, int preferredBlockSize)
{
    juce::AudioDeviceManager::AudioDeviceSetup setup;
    setup.sampleRate = 48000;
    setup.bufferSize = preferredBlockSize;
    devices.initialise (0, 2, nullptr, true, {}, &setup);

    if (devices.getCurrentAudioDevice() == nullptr)
    {
        silentDevice.emplace (source, setup.sampleRate, setup.bufferSize);
        return;
    }

    player.setSource (&source);
    devices.addAudioCallback (&player);
}

AudioOutput::~AudioOutput()
{
    // On the silent path the player was never added, and JUCE ignores the removal of an unknown
    // callback.
    devices.removeAudioCallback (&player);
}

juce::String AudioOutput::getDescription() const
{
    const auto* device = devices.getCurrentAudioDevice();
    return device != nullptr ? device->getName() : "No sound card: processing in silence";
}
