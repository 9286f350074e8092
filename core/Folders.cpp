#include "core/Folders.h"

#include "core/Identifiers.h"

juce::File getCommonDocumentsFolder()
{
#if JUCE_WINDOWS
    return juce::File::getSpecialLocation (juce::File::commonDocumentsDirectory);
#else
    return juce::File::getSpecialLocation (juce::File::userDocumentsDirectory);
#endif
}

juce::File getProductFolder (const juce::File& documentsFolder)
{
    return documentsFolder.getChildFile (makerName).getChildFile (productName);
}

juce::File getPresetsFolder (const juce::File& documentsFolder)
{
    return getProductFolder (documentsFolder).getChildFile ("Presets");
}

bool isPlainAbsolutePath (const juce::String& path, bool underWindowsRules)
{
    if (! underWindowsRules)
        return path.startsWithChar ('/');

    const auto fromDrive =
        path.length() > 2 && juce::CharacterFunctions::isLetter (path[0]) && path.substring (1, 3) == ":\\";
    const auto fromShare = path.startsWith ("\\\\") && ! path.startsWith ("\\\\.\\") && ! path.startsWith ("\\\\?\\");

    // Past the drive, a colon names a stream inside a file, and a slash is a separator that the path does not show.
    return (fromDrive || fromShare) && ! path.substring (2).containsAnyOf (":/");
}
