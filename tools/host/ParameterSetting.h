#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** A value for one of the plug-in's parameters. */
struct ParameterSetting
{
    /** Reads "NAME=VALUE", with the name that a DAW shows and a plain value, such as "Input=-4.5" or "DLY SW=1".
        Throws a HostError for an unknown name, or a value that the parameter cannot take.
    */
    static ParameterSetting parse (const juce::String& text);

    void applyTo (juce::AudioProcessor& plugin) const;

    juce::String name;
    float normalisedValue = 0;
};
