#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The user guides, which are installed beside the presets. */
class UserGuides
{
public:
    explicit UserGuides (const juce::File& documentsFolder);

    /** Takes the alert with it, if that is still open. */
    ~UserGuides();

    /** @param edition  a language, such as "EN", followed by "_D" for the dark form */
    juce::File getFile (const juce::String& edition) const;

    /** Hands the file to the system's viewer, or says that it does not exist. */
    void openUserGuide (const juce::String& edition);

private:
    void showMissingFileAlert();

    const juce::File folder;
    juce::Component::SafePointer<juce::DialogWindow> alert; // deletes itself when the user closes it

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (UserGuides)
};
