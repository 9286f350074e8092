/*
 * Builds the pop-up menu afresh for each opening, so that its ticks show the present settings, and
 * carries out the item picked. The menu opens asynchronously and reports one item number to a
 * callback. Guides and the dimming switch are handled here, while the other items go to the
 * editor's actions.
 */
#include "gui/panels/SettingsMenu.h"

#include "core/PluginProcessor.h"

namespace
{
// Submenus report through the same callback, so these numbers must differ from those in
// guideLanguages too. 0 stays free, as JUCE reports it when the menu closes without a pick.
enum ItemId
{
    aboutItem = 1,
    defaultSizeItem = 17,
    fxDimmingItem = 18,
    hissDimItem = 19
};

struct GuideLanguage
{
    const char* name;
    const char* code;
    int printItem, darkItem;
};

constexpr std::array guideLanguages {
    GuideLanguage { "English", "EN", 4, 11 },
    GuideLanguage { "German", "DE", 6, 13 },
    GuideLanguage { "Japanese", "JA", 8, 15 },
};

juce::PopupMenu buildGuideMenu()
{
    juce::PopupMenu print, dark, guides;

    for (const auto& language : guideLanguages)
    {
        print.addItem (language.printItem, language.name);
        dark.addItem (language.darkItem, language.name);
    }

    guides.addSubMenu ("Print Mode", print);
    guides.addSubMenu ("Dark Mode", dark);
    return guides;
}
} // namespace

SettingsMenu::SettingsMenu (PluginProcessor& processorIn, Actions actionsIn)
    : processor (processorIn),
      actions (std::move (actionsIn)),
      userGuides (processor.documentsFolder)
{
}

SettingsMenu::~SettingsMenu()
{
    // The JUCE call closes every menu of the application, so it is made only while this one is
    // open.
    if (isOpen)
        juce::PopupMenu::dismissAllActiveMenus();
}

juce::PopupMenu SettingsMenu::build() const
{
    juce::PopupMenu menu;
    menu.addItem (aboutItem, "About");
    menu.addSubMenu ("User Guide", buildGuideMenu());
    menu.addItem (defaultSizeItem, "Set Default Size");
    menu.addItem (fxDimmingItem, "Audio Dimming Transition", true, isFxDimmingOn());
    menu.addItem (hissDimItem, "Hiss Dim", true, int (gHissDim) != 0);
    return menu;
}

void SettingsMenu::show()
{
    // The callback can come after this object is gone, so it holds a weak reference.
    const auto onClose = [self = juce::WeakReference<SettingsMenu> (this)] (int itemId)
    {
        if (self == nullptr)
            return;

        self->isOpen = false;
        self->handleMenuResult (itemId);
    };

    isOpen = true;
    build().showMenuAsync ({}, onClose);
}

void SettingsMenu::handleMenuResult (int itemId)
{
    switch (itemId)
    {
        case aboutItem:
            processor.refreshSystemInfo();
            actions.showAbout();
            break;

        case defaultSizeItem: actions.setDefaultSize(); break;
        case fxDimmingItem: flipFxDimming(); break;
        case hissDimItem: actions.flipHissDim(); break;

        default:
            // 13 is the dark German item and asks for "DE_D", 6 the print one and asks for "DE". A
            // dismissed menu gives 0, which matches no language.
            for (const auto& language : guideLanguages)
                if (itemId == language.printItem || itemId == language.darkItem)
                    userGuides.openUserGuide (juce::String (language.code) + (itemId == language.darkItem ? "_D" : ""));
            break;
    }
}

// Reads the stored setting at each call, so that the menu's tick and the flip start from the same
// value.
bool SettingsMenu::isFxDimmingOn() const
{
    return decodeSwitch (processor.getDefaultSetting (SettingKey::fxDimming), PluginProcessor::fxDimmingDefault);
}

// This instance follows at once. The others read the Default preset when they are next prepared.
void SettingsMenu::flipFxDimming()
{
    const auto on = ! isFxDimmingOn();

    processor.setSettingInPresets (encodeSwitch (on), SettingKey::fxDimming);
    processor.parameterChanged (SettingKey::fxDimming, on ? 1.0f : 0.0f);
    processor.settingsChanged = true;
}
