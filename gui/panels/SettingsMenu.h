#pragma once

#include "gui/panels/UserGuides.h"

class PluginProcessor;

/** The pop-up menu at the right end of the top row. */
class SettingsMenu
{
public:
    /** The items that only the editor can carry out. */
    struct Actions
    {
        std::function<void()> showAbout, setDefaultSize, flipHissDim;
    };

    SettingsMenu (PluginProcessor&, Actions);

    /** Closes the menu, if it is open. */
    ~SettingsMenu();

    /** The menu as it stands now. */
    juce::PopupMenu build() const;

    /** Opens the menu at the mouse, and returns at once. */
    void show();

    void handleMenuResult (int itemId);

private:
    bool isFxDimmingOn() const;
    void flipFxDimming();

    PluginProcessor& processor;
    const Actions actions;
    UserGuides userGuides;
    bool isOpen = false;

    JUCE_DECLARE_WEAK_REFERENCEABLE (SettingsMenu)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SettingsMenu)
};
