/*
 * Works the settings menu through the editor: its two switches, the missing user guide and the
 * About window. The menu's contents are read from a second SettingsMenu built on the same
 * processor, so they show the stored state and not the menu on screen. chooseFromMenu() opens the
 * real menu and ends it with an item's number, which has to match the numbers in the described
 * text.
 */
#include "gui/panels/SettingsMenu.h"
#include "gui/panels/VersionWindowGui.h"
#include "tests/panels/EditorFixture.h"

namespace
{
/** Such as "1 About, More (2 First, 3 Second*)", with a star for a tick. */
std::string describe (const juce::PopupMenu& menu)
{
    juce::StringArray items;

    // The iterator stays on one level, so submenus are reached by the recursion below.
    for (juce::PopupMenu::MenuItemIterator i (menu); i.next();)
    {
        const auto& item = i.getItem();
        items.add (item.subMenu != nullptr ? item.text + " (" + describe (*item.subMenu) + ")"
                                           : juce::String (item.itemID) + " " + item.text + (item.isTicked ? "*" : ""));
    }

    return items.joinIntoString (", ").toStdString();
}

class Menu : public EditorFixture
{
protected:
    std::string describeMenu() { return describe (SettingsMenu (processor, {}).build()); }
};

TEST_F (Menu, ItsTwoSwitchesFlipAndShowTheirState)
{
    EXPECT_EQ (describeMenu(), "1 About, User Guide (Print Mode (4 English, 6 German, 8 Japanese), "
                               "Dark Mode (11 English, 13 German, 15 Japanese)), 17 Set Default Size, "
                               "18 Audio Dimming Transition*, 19 Hiss Dim");

    chooseFromMenu (18);
    chooseFromMenu (19);
    EXPECT_THAT (describeMenu(), testing::EndsWith ("Transition, 19 Hiss Dim*"));
    // A switch is stored as 1 for off and 2 for on, so this is the dimming transition turned off.
    EXPECT_EQ (int (processor.getDefaultSetting (SettingKey::fxDimming)), 1);
    EXPECT_EQ (get (Param::hissDim), 1.0f);
    EXPECT_TRUE (processor.settingsChanged);

    // JUCE reports a menu closed without a choice as 0, which must flip neither switch.
    chooseFromMenu (0);
    chooseFromMenu (18);
    chooseFromMenu (19);
    EXPECT_THAT (describeMenu(), testing::EndsWith ("Transition*, 19 Hiss Dim"));
}

TEST_F (Menu, AFolderInPlaceOfAGuideIsReportedAsMissing)
{
    const auto guide = UserGuides (documents.get()).getFile ("JA_D");
    EXPECT_EQ (guide, documents.get().getChildFile (
                          "Brenvik Quenmor/V563 ZEL Tape/User Guides/V563 ZEL Tape User Guide-JA_D.pdf"));

    // The path now exists but is no file, so a check for mere existence would not raise the alert.
    // Item 15 is the Japanese guide in dark mode, the one named JA_D.
    guide.createDirectory();
    chooseFromMenu (15);

    auto* alert = juce::Component::getCurrentlyModalComponent();
    ASSERT_NE (alert, nullptr);
    EXPECT_EQ (alert->getName(), "WARNING");
    EXPECT_NE (findIn<juce::Label> (*alert, [] (auto& label) { return label.getText() == "File does not exist!"; }),
               nullptr);
}

TEST_F (Menu, AboutCoversTheMachineUntilAClickThatReachesNothingButTheWidener)
{
    auto& about = *findIn<VersionWindowGui> (*editor);
    const auto before = getAll();

    // The first place lies on the bypass button, so equal values afterwards show that the click
    // closed the window without reaching what is beneath.
    for (const auto where : { At::bypass, At::Point (396, 400), At::Point (396, 563) })
    {
        chooseFromMenu (1);
        pass (50);
        EXPECT_TRUE (about.isShowing());

        click (where);
        pass (50);
        EXPECT_FALSE (about.isShowing());
        EXPECT_TRUE (controlOf (Param::input).isShowing());
        EXPECT_EQ (getAll(), before);
    }

    chooseFromMenu (1);
    pass (50);
    // Centred across the editor's default width: 196 + 392 + 196 = 784.
    EXPECT_EQ (about.getBounds(), juce::Rectangle (196, 266, 392, 255));
    EXPECT_THAT (about.getText().toStdString(), testing::StartsWith ("V563 ZEL Tape v1.0.0\n\nBuild date: "));
    EXPECT_FALSE (about.getText().contains ("{year}"));

    auto& link = *findIn<juce::HyperlinkButton> (about);
    link.setURL ({}); // no browser
    // The link's bounds are turned into the editor's coordinates, which click() expects.
    click (editor->getLocalArea (&link, link.getLocalBounds()).getCentre());
    pass (50);
    EXPECT_TRUE (about.isShowing());

    click (At::widener);
    pass (50);
    EXPECT_FALSE (about.isShowing());
    EXPECT_EQ (get (Param::widener), 0.0f);
}
} // namespace
