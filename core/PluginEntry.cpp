/*
 * Gives the host a new PluginProcessor that works under the common documents folder.
 */
#include "core/Folders.h"
#include "core/PluginProcessor.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new PluginProcessor (getCommonDocumentsFolder());
}
