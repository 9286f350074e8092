/*
 * Loads a plug-in, looks up its parameters by their full names and prepares it, with a HostError
 * where loading, lookup or layout fails.
 */
#include "tools/host/Bundle.h"

#include "tools/host/HostError.h"

std::unique_ptr<juce::AudioPluginInstance> loadPlugin (const juce::File& bundle)
{
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> descriptions;
    format.findAllTypesForFile (descriptions, bundle.getFullPathName());

    // VST3 has no use for a rate or a block size until the plug-in is prepared.
    if (! descriptions.isEmpty())
        if (auto plugin = format.createInstanceFromDescription (*descriptions.getFirst(), 0, 0))
            return plugin;

    throw HostError ("cannot load a VST3 plug-in from " + bundle.getFullPathName());
}

juce::String getName (const juce::AudioProcessorParameter& parameter)
{
    // The argument is a maximum length. The largest int keeps long names whole, which
    // findParameter() needs for its exact comparison.
    return parameter.getName (std::numeric_limits<int>::max());
}

juce::AudioProcessorParameter& findParameter (juce::AudioProcessor& plugin, const juce::String& name)
{
    for (auto* parameter : plugin.getParameters())
        if (getName (*parameter) == name)
            return *parameter;

    throw HostError ("the plug-in has no parameter " + name.quoted());
}

void preparePlugin (juce::AudioProcessor& plugin, double sampleRate, int blockSize, int numChannels)
{
    const auto channels = juce::AudioChannelSet::canonicalChannelSet (numChannels);
    // A layout may only change while the plug-in is released, and the plug-in may have been
    // prepared before.
    plugin.releaseResources();

    // One bus in and one bus out with the same set: 2 channels ask for stereo to stereo.
    if (! plugin.setBusesLayout ({ { channels }, { channels } }))
        throw HostError ("the plug-in does not take " + juce::String (numChannels) + " channels");

    plugin.prepareToPlay (sampleRate, blockSize);
}
