/*
 * Carries each block from the music into scratch, through the plug-in in place, and on to the
 * device's buffer. The transport is both the plug-in's play head and the read position in the
 * music.
 */
#include "tools/host/Track.h"

#include "tools/host/Bundle.h"
#include "tools/host/Music.h"

Track::Track (juce::AudioProcessor& pluginToUse, Transport& transportToUse)
    : plugin (pluginToUse),
      transport (transportToUse)
{
    plugin.setPlayHead (&transport);
}

Track::~Track()
{
    plugin.setPlayHead (nullptr);
}

void Track::prepareToPlay (int blockSize, double sampleRate)
{
    // Made anew at the device's rate, so that no resampling is needed.
    music = synthesiseMusic (sampleRate);
    scratch.setSize (music.samples.getNumChannels(), blockSize);
    transport.setTime (0);
    preparePlugin (plugin, sampleRate, blockSize, scratch.getNumChannels());
}

void Track::releaseResources()
{
    plugin.releaseResources();
}

void Track::getNextAudioBlock (const juce::AudioSourceChannelInfo& output)
{
    // A device may ask for more than it announced, and the plug-in must never be given that.
    for (int done = 0; done < output.numSamples;)
    {
        const int length = std::min (output.numSamples - done, scratch.getNumSamples());
        // Read once per block, so that a click in between cannot silence the music and still
        // advance the position.
        const bool isPlaying = transport.isPlaying();
        juce::AudioBuffer<float> block (scratch.getArrayOfWritePointers(), scratch.getNumChannels(), length);

        readMusic (block, isPlaying);
        plugin.processBlock (block, midi);

        // Extra device channels repeat the pair: four get left, right, left, right.
        for (int channel = 0; channel < output.buffer->getNumChannels(); ++channel)
            output.buffer->copyFrom (channel, output.startSample + done, block, channel % block.getNumChannels(), 0,
                                     length);

        // At 48000 Hz the loop has 480000 samples, so 479900 plus 512 wraps to 412.
        if (isPlaying)
            transport.setTime ((transport.getTime() + length) % music.samples.getNumSamples());

        done += length;
    }
}

void Track::readMusic (juce::AudioBuffer<float>& block, bool isPlaying) const
{
    for (int channel = 0; channel < block.getNumChannels(); ++channel)
    {
        for (int i = 0; i < block.getNumSamples(); ++i)
        {
            const int position = (transport.getTime() + i) % music.samples.getNumSamples();
            block.setSample (channel, i, isPlaying ? music.samples.getSample (channel, position) : 0.0f);
        }
    }
}
