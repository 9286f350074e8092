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
