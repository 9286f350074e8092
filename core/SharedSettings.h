#pragma once

#include <juce_core/juce_core.h>

/** The settings that all instances on a machine share. They live in the preset files, and nothing is cached.

    Failures are silent: a file that cannot be read holds nothing, and one that cannot be written stays as it was.
*/
namespace SharedSettings
{
/** What an absent setting gives. It reads as 0 and as false. */
inline constexpr auto absent = "InvalidTree";

/** From the Default preset. An absent setting gives `absent`. */
juce::var getDefault (const juce::File& presetsFolder, const juce::String& key);

void setDefault (const juce::File& presetsFolder, const juce::String& key, const juce::var& value);

/** In every preset that holds any settings. The key of a host parameter is never added as a setting. */
void setInPresets (const juce::File& presetsFolder, const juce::String& key, const juce::var& value);
} // namespace SharedSettings
