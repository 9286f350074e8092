#pragma once

#include <juce_core/juce_core.h>

/** The documents folder that all users of a Windows machine share. Elsewhere, the user's own stands for it. */
juce::File getCommonDocumentsFolder();

/** Holds the presets folder and the user guides. */
juce::File getProductFolder (const juce::File& documentsFolder);

juce::File getPresetsFolder (const juce::File& documentsFolder);
