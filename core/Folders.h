#pragma once

#include <juce_core/juce_core.h>

/** The documents folder that all users of a Windows machine share. Elsewhere, the user's own stands for it. */
juce::File getCommonDocumentsFolder();

/** Holds the presets folder and the user guides. */
juce::File getProductFolder (const juce::File& documentsFolder);

juce::File getPresetsFolder (const juce::File& documentsFolder);

#if JUCE_WINDOWS
inline constexpr bool windowsPaths = true;
#else
inline constexpr bool windowsPaths = false;
#endif

/** Whether a text from outside is a whole path in the form that a file's own path takes here: from a drive's root or a
    network share under the rules of Windows, from the root under those of the others. Only such a text is made a file.
*/
bool isPlainAbsolutePath (const juce::String&, bool underWindowsRules = windowsPaths);
