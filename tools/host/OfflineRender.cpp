/*
 * Sends the recording through the plug-in block by block, with a transport that counts up from
 * sample 0.
 */
#include "tools/host/OfflineRender.h"

#include "tools/host/Bundle.h"
#include "tools/host/Transport.h"

void renderOffline (juce::AudioProcessor& plugin, Recording& recording, int blockSize)
{
    auto& samples = recording.samples;

    plugin.setNonRealtime (true);
    preparePlugin (plugin, recording.sampleRate, blockSize, samples.getNumChannels());

    Transport transport;
    juce::MidiBuffer midi;
    plugin.setPlayHead (&transport);

    for (int start = 0; start < samples.getNumSamples();)
    {
        // The last block may be short: 1200 samples in blocks of 512 make 512, 512 and 176.
        const int length = std::min (blockSize, samples.getNumSamples() - start);
        // Refers to the recording's own memory, so the plug-in's output replaces its input.
        juce::AudioBuffer<float> block (samples.getArrayOfWritePointers(), samples.getNumChannels(), start, length);

        transport.setTime (start);
        plugin.processBlock (block, midi);
        start += length;
    }

    plugin.setPlayHead (nullptr);
    plugin.releaseResources();
}
