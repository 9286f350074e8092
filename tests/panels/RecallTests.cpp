/*
 * Checks that parameter values, preset names and link behaviour survive compare switches, state
 * restores, preset loads and reopened editors. Tests move parameters directly or click positions
 * in the editor, then read back the processor, the preset bar or the saved files. Most follow one
 * pattern: store a state, change the live values so that a recall has something to undo, recall,
 * and compare. The order of clicks matters throughout, because each compare click flips the live
 * slot and each arrow click steps from the current preset.
 */
#include "core/BinaryState.h"
#include "core/PresetFiles.h"
#include "gui/panels/PresetManagerGui.h"
#include "tests/panels/EditorFixture.h"

#include <map>

namespace
{
class Recall : public EditorFixture
{
protected:
    /** Moves every parameter as automation would. Input and Output end up where no link could have put them. */
    Values scramble (int seed)
    {
        // A fixed seed gives the same values on every run, and different seeds give settings that
        // can be told apart.
        juce::Random random (seed);

        for (const auto param : allParams)
        {
            auto& parameter = processor.getHostParameter (param);
            const auto value = random.nextFloat();
            // Switches take only the ends of the range, so 0.7 becomes 1 and 0.3 becomes 0.
            parameter.setValueNotifyingHost (parameter.isBoolean() ? std::round (value) : value);
        }

        // Read before time passes, so that a late correction by the editor shows up as a
        // difference.
        const auto values = getAll();
        pass (300);
        EXPECT_EQ (getAll(), values) << "the editor answered automation with changes of its own";
        return values;
    }

    void expectRecalled (const Values& expected)
    {
        pass (1000);

        // The tolerance grows with the value but never reaches zero: about 0.001 for an expected
        // 1000, and 0.000001 for an expected 0.
        for (const auto param : allParams)
            EXPECT_NEAR (get (param), expected[size_t (param)], 1.0e-6f * std::abs (expected[size_t (param)]) + 1.0e-6f)
                << idOf (param);
    }

    void savePreset (const juce::String& name)
    {
        const auto& folder = processor.presetsFolder;
        // A failed assertion leaves only this helper, and the calling test carries on.
        ASSERT_TRUE (savePresetData (folder, folder.getChildFile (name + presetExtension), saveState (processor)));
    }

    PresetManagerGui& presetBar() const { return *findIn<PresetManagerGui> (*editor); }
    juce::String shownPreset() const { return findIn<juce::ComboBox> (presetBar())->getText(); }

    static float inputGainIn (const juce::File& file)
    {
        // A file that yields no state, or a state without an input element, gives -1000, which is
        // far from any gain the tests set.
        const auto state = readBinaryState (loadPresetData (file));
        const auto* element = state != nullptr ? state->getChildByAttribute ("id", idOf (Param::input)) : nullptr;
        return element != nullptr ? float (element->getDoubleAttribute ("value")) : -1000.0f;
    }
};

// Seed 1 goes into the first slot and seed 2 into the second, and two more clicks visit both
// again. Seed 3 then replaces the second slot's values, so the last click must still find seed 1
// in the first.
TEST_F (Recall, TheCompareSwitchKeepsTwoCompleteSettings)
{
    const auto a = scramble (1);
    click (At::compare);
    const auto b = scramble (2);

    click (At::compare);
    expectRecalled (a);
    click (At::compare);
    expectRecalled (b);

    // A new editor knows that B is live, and loads nothing.
    const auto edited = scramble (3);
    open();
    expectRecalled (edited);
    click (At::compare);
    expectRecalled (a);
}

TEST_F (Recall, CopyOverwritesTheOtherSlotOnly)
{
    // Each round ends in the slot it copied to, so the second round copies in the opposite
    // direction.
    for (const auto seed : { 1, 2 })
    {
        const auto copied = scramble (seed);
        click (At::compareCopy);
        expectRecalled (copied);

        // Changing the source after the copy shows that the other slot holds values of its own.
        scramble (seed + 10);
        click (At::compare);
        expectRecalled (copied);
    }
}

TEST_F (Recall, AReopenedProjectComesBackExactly)
{
    const auto saved = scramble (1);
    const auto project = saveState (processor);
    scramble (2);

    loadState (processor, project);
    expectRecalled (saved);
}

TEST_F (Recall, APresetComesBackExactlyAndLeavesTheWindowAlone)
{
    const auto saved = scramble (1);
    // Taken before the window settings change, so that loading it later separates the current
    // layout from the one stored in the preset.
    const auto untouched = saveState (processor);
    processor.setExtraSetting (1000, SettingKey::windowWidth);
    processor.setExtraSetting (383, SettingKey::windowHeight);
    processor.setExtraSetting (1, SettingKey::deckOpen);
    savePreset ("Other layout");

    loadState (processor, untouched);
    scramble (2);
    open();

    click (At::nextPreset);
    expectRecalled (saved);

    // The size is checked on a new editor, which would pick up 1000 by 383 if the preset had
    // brought its layout along.
    open();
    EXPECT_EQ (getSize(), juce::Point (784, 787));
}

TEST_F (Recall, AnOpenPresetBarFollowsTheCompareSwitchAndTheHostsRestore)
{
    set (Param::input, 4.0f);
    savePreset ("Warm");
    const auto warm = processor.presetsFolder.getChildFile ("Warm.V563Preset");
    const auto foo = documents.get().getChildFile ("Foo.V563Preset");

    open();
    click (At::nextPreset);
    const auto withWarm = saveState (processor);

    // Slot B still holds Default, as the instance started.
    set (Param::input, 3.0f);
    presetBar().saveAs (foo);
    pass (100);
    ASSERT_EQ (shownPreset(), "Foo");

    // The entries run in order and build on each other: the first click leaves Foo for the other
    // slot, the second returns to it, and the restore then replaces the state with the one saved
    // while Warm was loaded.
    const std::tuple<const char*, std::function<void()>, const char*, juce::File> replacements[] {
        { "B", [this] { click (At::compare); }, "Default",
          processor.presetsFolder.getChildFile ("Default.V563Preset") },
        { "back to A", [this] { click (At::compare); }, "Foo", foo },
        { "the host's restore", [&] { loadState (processor, withWarm); }, "Warm", warm },
    };

    auto gainDb = 0.0f;

    for (const auto& [what, replaceState, name, saved] : replacements)
    {
        SCOPED_TRACE (what);
        replaceState();
        pass (200);
        EXPECT_EQ (shownPreset(), name);

        // Every round saves a new gain, -1, -2 and then -3, so a save that lands in the wrong file
        // cannot pass on a value left by an earlier round.
        set (Param::input, gainDb -= 1.0f);
        click (At::savePreset);
        pass (100);
        EXPECT_EQ (inputGainIn (saved), gainDb);
    }

    EXPECT_EQ (juce::Component::getNumCurrentlyModalComponents(), 0);
}

// A busy message thread can hand over a switch and the next click before the bar has looked at the state again.
TEST_F (Recall, TheButtonsOfThePresetBarActOnTheStateThatIsLiveWhenTheyAreClicked)
{
    // Saved before any preset is loaded, so restoring it brings back Default.
    const auto withDefault = saveState (processor);
    const std::array<const char*, 3> names { "Default", "Bright", "Warm" };
    const auto fileOf = [this] (const juce::String& name)
    { return processor.presetsFolder.getChildFile (name + presetExtension); };

    set (Param::input, 2.0f);
    savePreset ("Bright");
    set (Param::input, 4.0f);
    savePreset ("Warm");

    open();
    click (At::nextPreset);
    click (At::nextPreset);
    const auto withWarm = saveState (processor);

    const auto showWarm = [&]
    {
        loadState (processor, withWarm);
        pass (100);
        ASSERT_EQ (shownPreset(), "Warm");
    };

    // Slot B holds Default, as the instance started. A host restores a state of its own whenever it likes.
    const std::pair<const char*, std::function<void()>> replacements[] {
        { "the compare switch", [this] { click (At::compare); } },
        { "the host's restore", [&] { loadState (processor, withDefault); } },
    };

    auto edited = -6.0f;

    for (const auto& [what, replaceState] : replacements)
    {
        SCOPED_TRACE (what);
        showWarm();
        std::map<juce::String, float> gains;

        // Records what each file holds before the click. Only the entry for Default is then
        // replaced, with -7 in the first round and -8 in the second, so a save into Warm or Bright
        // fails the comparison.
        for (const auto* name : names)
            gains[name] = inputGainIn (fileOf (name));

        // No time is passed between the replacement and the save click; a pause here would let the
        // bar catch up and hide the case under test.
        replaceState();
        set (Param::input, gains["Default"] = edited -= 1.0f);
        click (At::savePreset);

        for (const auto* name : names)
            EXPECT_EQ (inputGainIn (fileOf (name)), gains[name]) << name;

        pass (100);
        EXPECT_EQ (shownPreset(), "Default");
    }

    // The arrows step from the preset that is live: from Default to Bright, not from Warm to nothing.
    showWarm();
    loadState (processor, withDefault);
    // Again no pause after the restore. Bright's gain of 2 shows that the preset was loaded and
    // not just named.
    click (At::nextPreset);
    pass (100);
    EXPECT_EQ (shownPreset(), "Bright");
    EXPECT_EQ (get (Param::input), 2.0f);
}

// Opened with the mouse, the list shows itself a moment after the click, which may come right after a compare switch.
TEST_F (Recall, ThePresetListOpensOnThePresetThatIsLive)
{
    set (Param::input, 4.0f);
    savePreset ("Warm");
    open();
    click (At::nextPreset);
    pass (100);
    ASSERT_EQ (shownPreset(), "Warm");

    // Slot B holds Default, as the instance started.
    click (At::compare);
    // Moves the gain away from Default's 0, so that the final check can tell a real reload from a
    // name that was already showing.
    set (Param::input, -3.0f);
    click (At::presetList);
    deliverPendingMessages();

    auto* menu = juce::Component::getCurrentlyModalComponent();
    // Stops the test if no list has opened, since the pointer is dereferenced below.
    ASSERT_NE (menu, nullptr);
    EXPECT_EQ (findIn<juce::ComboBox> (presetBar())->getSelectedId(), 1);

    snapshot (*menu);
    menu->keyPressed (juce::KeyPress (juce::KeyPress::downKey));
    menu->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    pass (100);
    EXPECT_EQ (shownPreset(), "Default");
    EXPECT_EQ (get (Param::input), 0.0f);
}

TEST_F (Recall, TheLinkFollowsAPreset)
{
    processor.setExtraSetting (1, SettingKey::link);
    savePreset ("1 unlinked");
    processor.setExtraSetting (0, SettingKey::link);
    savePreset ("2 silent on the link");
    open();

    // The presets are stepped through in the order of their leading digits. The one saved with the
    // setting at 1 must leave the output at 0, while the one saved with 0 must mirror the input:
    // an input of 5 needs an output of -5.
    for (const auto linked : { false, true })
    {
        click (At::nextPreset);
        pass (50);
        dragUp (At::input, 50);

        EXPECT_NEAR (get (Param::output), linked ? -get (Param::input) : 0.0f, 0.001f);
    }
}
} // namespace
