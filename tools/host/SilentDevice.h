#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <atomic>
#include <thread>

/** Stands in for a sound card. For as long as it lives, a thread of its own pulls blocks from the source in real time
    and throws them away.
*/
class SilentDevice
{
public:
    SilentDevice (juce::AudioSource& source, double sampleRate, int blockSize);
    ~SilentDevice();

    int getNumBlocksPulled() const { return numBlocksPulled; }

private:
    void pullBlocks (double sampleRate, int blockSize);

    juce::AudioSource& source;
    std::atomic<int> numBlocksPulled = 0;
    std::atomic<bool> isRunning = true;
    std::thread thread;
};
