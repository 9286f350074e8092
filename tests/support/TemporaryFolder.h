#pragma once

#include <juce_core/juce_core.h>

/** An empty folder that is deleted with this object. It stands in for the common documents folder. */
class TemporaryFolder
{
public:
    TemporaryFolder() { folder.createDirectory(); }
    ~TemporaryFolder() { folder.deleteRecursively(); }

    const juce::File& get() const { return folder; }

private:
    const juce::File folder =
        juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("v563-" + juce::Uuid().toString());

    JUCE_DECLARE_NON_COPYABLE (TemporaryFolder)
};
