/*
 * Paces a source with a thread and a clock. The source is prepared before the thread starts and
 * released after it has been joined, so it is not pulled outside that span.
 */
#include "tools/host/SilentDevice.h"

#include <chrono>

SilentDevice::SilentDevice (juce::AudioSource& sourceToUse, double sampleRate, int blockSize) : source (sourceToUse)
{
    source.prepareToPlay (blockSize, sampleRate);
    thread = std::thread (&SilentDevice::pullBlocks, this, sampleRate, blockSize);
}

SilentDevice::~SilentDevice()
{
    isRunning = false;
    thread.join();
    source.releaseResources();
}

void SilentDevice::pullBlocks (double sampleRate, int blockSize)
{
    using Clock = std::chrono::steady_clock;
    // A block of 512 samples at 48000 Hz takes about 10.67 ms.
    const auto period = std::chrono::round<Clock::duration> (std::chrono::duration<double> (blockSize / sampleRate));

    juce::AudioBuffer<float> block (2, blockSize);
    // Deadlines follow from one another, so processing time does not add to the period.
    auto deadline = Clock::now();

    while (isRunning)
    {
        source.getNextAudioBlock (juce::AudioSourceChannelInfo (block));
        ++numBlocksPulled;

        // Like a sound card, it does not make up for the time lost in a stall.
        deadline = std::max (deadline + period, Clock::now());
        std::this_thread::sleep_until (deadline);
    }
}
