#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** Makes a new instance of the plug-in in a VST3 bundle, as a DAW would. Throws a HostError if it cannot. */
std::unique_ptr<juce::AudioPluginInstance> loadPlugin (const juce::File& bundle);

/** The whole of the name that a DAW shows. */
juce::String getName (const juce::AudioProcessorParameter& parameter);

/** The parameter that a DAW shows under this name. Throws a HostError if there is none. */
juce::AudioProcessorParameter& findParameter (juce::AudioProcessor& plugin, const juce::String& name);

/** Gives the plug-in this many channels in and out, and prepares it. Throws a HostError if it refuses them. */
void preparePlugin (juce::AudioProcessor& plugin, double sampleRate, int blockSize, int numChannels);
