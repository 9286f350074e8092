/*
 * Drives the preset bar alone, without the rest of the editor, against real preset files in a
 * temporary documents folder. A test clicks the bar, picks from its list or calls saveAs(), then
 * reads the result from three places: the processor's parameters and settings, the text and
 * selection of the list, and the files themselves. Actions that report back through the message
 * loop need settle() before their result is read, and the red dot needs wait(). Other instances
 * and hosts are played by further processors on the same folder.
 */
#include "core/BinaryState.h"
#include "gui/panels/PresetManagerGui.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/ProcessorFixture.h"
#include "tests/support/Snapshots.h"
#include "tests/support/SteppedClock.h"
#include "tests/support/VirtualWindow.h"

#if ! JUCE_WINDOWS
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <future>

namespace
{
/** The folder holds Default, Bright and Warm, which differ in their input gain. */
class PresetBar : public ProcessorFixture
{
protected:
    // Different whole numbers, so that a rounded gain tells which preset was loaded or whether the
    // edit survived.
    static constexpr float brightDb = 2.0f, warmDb = 4.0f, editDb = -5.0f;

    // The presets are written before the bar opens and reads the folder. The list then holds
    // Default, Bright and Warm at positions 0, 1 and 2, whose item ids are 1, 2 and 3.
    PresetBar()
    {
        addPreset ("Bright", brightDb);
        addPreset ("Warm", warmDb);
        open();
    }

    void open() { open (processor); }

    // The bar closes first, and what its closing posts is delivered while the window, the clock
    // and the processor still exist.
    ~PresetBar() override
    {
        bar.reset();
        settle();
    }

    // The assignment builds the new bar before it destroys an old one. Tests that mean to close
    // and reopen therefore reset the bar first.
    void open (PluginProcessor& owner)
    {
        bar = std::make_unique<PresetManagerGui> (owner);
        bar->setSize (225, 19);
        window.addAndMakeVisible (*bar);
    }

    /** A box or a list takes several turns of the message loop to open, or to report back. */
    static void settle()
    {
        for (int turn = 0; turn < 4; ++turn)
            deliverPendingMessages();
    }

    juce::File preset (const juce::String& name) const
    {
        return processor.presetsFolder.getChildFile (name + ".V563Preset");
    }

    /** A preset kept outside the presets folder. */
    juce::File elsewhere (const juce::String& name) const
    {
        return documents.get().getChildFile (name + ".V563Preset");
    }

    /** As another instance would. */
    void addPreset (const juce::String& name, float gainDb) const
    {
        // Saved from a processor of its own, so the one under test keeps its state. The lower bar
        // is stored as open, which lets a test see whether loading a preset moves the panels.
        PluginProcessor other (documents.get());
        setPlain (other, Param::input, gainDb);
        other.setExtraSetting (encodeSwitch (true), SettingKey::lowerBarOpen);
        ASSERT_TRUE (savePresetData (other.presetsFolder, preset (name), saveState (other)));
    }

    // Gives "absent" both for a file that cannot be read as a preset and for one that lacks the
    // setting. A test that expects "absent" needs another check that the file is readable.
    static juce::String valueIn (const juce::File& file, const char* id)
    {
        const auto state = readBinaryState (loadPresetData (file));
        const auto* element = state != nullptr ? state->getChildByAttribute ("id", id) : nullptr;
        return element != nullptr ? element->getStringAttribute ("value") : "absent";
    }

    static float gainIn (const juce::File& file)
    {
        // The text "absent" counts as 0 here, so a gain of 0 does not prove that the file exists.
        return std::round (valueIn (file, idOf (Param::input)).getFloatValue());
    }
    float gain() const { return std::round (getPlain (processor, Param::input)); }

    // The places of the four buttons depend on the bar's size of 225 by 19.
    void clickSave() { window.click (*bar, { 15, 10 }); }
    void clickPrevious() { window.click (*bar, { 42, 10 }); }
    void clickNext() { window.click (*bar, { 181, 10 }); }
    void clickSaveAs() { window.click (*bar, { 210, 10 }); }

    juce::ComboBox& list() const
    {
        // The middle of the bar hits the label inside the box, hence the step up to its parent.
        // The cast throws if the layout puts something else there.
        return dynamic_cast<juce::ComboBox&> (*bar->getComponentAt (112, 10)->getParentComponent());
    }

    /** Opens the list, and draws it. */
    juce::Component& openList()
    {
        list().showPopup();
        auto& menu = *juce::Component::getCurrentlyModalComponent();
        snapshot (menu);
        return menu;
    }

    /** Picks an item of the open list with the keys. */
    static void choose (juce::Component& menu, int position)
    {
        // The first press lands on the top item, so position 0 takes one press and position 2
        // takes three.
        for (int i = 0; i <= position; ++i)
            menu.keyPressed (juce::KeyPress (juce::KeyPress::downKey));

        menu.keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
        settle();
    }

    void pick (int position) { choose (openList(), position); }

    /** Lets the bar's timers and the processor's change watcher come round. */
    void wait()
    {
        // The order matters: the bar's timers run first, then the change watcher compares the
        // state, and the last half second lets the bar show what the watcher found.
        clock.advance (1000);
        processor.timerCallback (PluginProcessor::changeWatcherTimer);
        clock.advance (500);
    }

    void edit()
    {
        // Lets a load that has just happened be taken in first, so that the new gain counts as an
        // edit of it.
        wait();
        setPlain (processor, Param::input, editDb);
        wait();
    }

    bool showsRedDot()
    {
        wait();
        return snapshot (*bar).getPixelAt (2, 2) == juce::Colours::red;
    }

    /** Presses a button of the open message box, and returns the box's title. */
    static juce::String answerBox (const juce::String& button)
    {
        // A box opens only after some turns of the message loop. Without this, a box that is about
        // to appear would be reported as "no box", the answer by which many tests know that a save
        // went well.
        settle();
        auto* box = dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent());

        if (box == nullptr)
            return "no box";

        // Copied before the click, since the box may be gone once the messages have been
        // delivered.
        auto title = box->getName();
        box->triggerButtonClick (button);
        settle();
        return title;
    }

    SteppedClock clock;
    VirtualWindow window;
    std::unique_ptr<PresetManagerGui> bar;
};
} // namespace

TEST_F (PresetBar, TheArrowsStepThroughThePresetsAndStopAtTheEnds)
{
    edit();
    // Default is the first item, so there is nothing before it. Stopping must not load Default
    // again either, which would lose the edit.
    clickPrevious();
    EXPECT_EQ (gain(), editDb);
    EXPECT_FALSE (bar->presetChanged);

    clickNext();
    EXPECT_EQ (list().getText(), "Bright");
    EXPECT_EQ (gain(), brightDb);
    EXPECT_TRUE (bar->presetChanged);
    EXPECT_FALSE (showsRedDot());

    clickNext();
    edit();
    // The same at the other end: Warm is the last item, and its edit stays.
    clickNext();
    settle();
    EXPECT_EQ (list().getText(), "Warm");
    EXPECT_EQ (gain(), editDb);
    EXPECT_EQ (int (processor.getExtraSetting (SettingKey::presetIndex)), 2);

    // Stepping away does load, and replaces the edit of -5 with Bright's 2.
    clickPrevious();
    EXPECT_EQ (gain(), brightDb);
}

TEST_F (PresetBar, PickingLoadsAndPickingAgainReverts)
{
    processor.setExtraSetting (encodeSwitch (false), SettingKey::deckOpen);

    // In the second round Warm is already selected, so the same item is picked again and has to be
    // loaded all the same.
    for (int round = 0; round < 2; ++round)
    {
        edit();
        ASSERT_TRUE (showsRedDot());

        pick (2);
        EXPECT_EQ (gain(), warmDb);
        EXPECT_FALSE (showsRedDot());
    }

    // The panels stay as they were, whatever the preset holds.
    EXPECT_FALSE (decodeSwitch (processor.getExtraSetting (SettingKey::deckOpen), true));
    // Warm was stored with the lower bar open, so this would be true if loading took the panels
    // from the file.
    EXPECT_FALSE (decodeSwitch (processor.getExtraSetting (SettingKey::lowerBarOpen), false));
}

// A compare switch can come just before the list is opened, with no poll of the bar between them; the poll may then
// come while the list is open.
TEST_F (PresetBar, TheListOpensOnThePresetThatIsLiveAndLoadsTheOnePicked)
{
    pick (2);

    // Slot B holds Default, as the instance started.
    processor.getStateInformation (processor.compareStateA);
    // Goes through the steps of a compare switch: the live state is kept in slot A before the slot
    // changes and B is loaded.
    processor.compareSlot = 1;
    processor.setStateInformation (processor.compareStateB.getData(), int (processor.compareStateB.getSize()));
    setPlain (processor, Param::input, editDb);

    auto& menu = openList();
    // The bar has not been polled since the switch and last showed Warm, so opening the list has
    // to bring the selection up to date by itself.
    EXPECT_EQ (list().getSelectedId(), 1);

    bar->followState();
    // Default is the live preset already, but its gain has been edited, so the pick has to load it
    // again.
    choose (menu, 0);
    EXPECT_EQ (list().getText(), "Default");
    EXPECT_EQ (gain(), gainIn (preset ("Default")));
}

// The box keeps the keyboard focus after a click, so its own arrow keys may be the next thing pressed after a switch.
TEST_F (PresetBar, TheBoxsArrowKeysStepFromThePresetThatIsLive)
{
    // With Zen after Warm the two outcomes differ: a step from the stale Warm would reach Zen,
    // while a step from the live Default reaches Bright.
    addPreset ("Zen", 6.0f);
    bar.reset();
    open();
    pick (2);
    ASSERT_EQ (list().getText(), "Warm");

    // Slot B holds Default, as the instance started.
    processor.getStateInformation (processor.compareStateA);
    processor.compareSlot = 1;
    processor.setStateInformation (processor.compareStateB.getData(), int (processor.compareStateB.getSize()));

    list().keyPressed (juce::KeyPress (juce::KeyPress::downKey));
    settle();
    EXPECT_EQ (list().getText(), "Bright");
    EXPECT_EQ (gain(), brightDb);
}

TEST_F (PresetBar, AnOpenListThatThePollFillsAgainLoadsTheItemPicked)
{
    // The positions are those of the list as it was opened. Airy would push Bright from 1 to 2,
    // and the loss of Bright would move Warm from 2 to 1, so looking the position up in the new
    // list would load the wrong preset.
    const std::tuple<const char*, std::function<void()>, int, const char*, float> refills[] {
        { "another instance saves a preset before Bright", [this] { addPreset ("Airy", 1.0f); }, 1, "Bright",
          brightDb },
        { "another instance deletes Bright, before Warm", [this] { preset ("Bright").deleteFile(); }, 2, "Warm",
          warmDb },
    };

    for (const auto& [what, changeFolder, position, name, gainDb] : refills)
    {
        SCOPED_TRACE (what);
        auto& menu = openList();
        changeFolder();

        // The host restores a state, and the bar's poll follows it while the list stays open.
        const auto state = saveState (processor);
        processor.setStateInformation (state.getData(), int (state.getSize()));
        bar->followState();

        choose (menu, position);
        EXPECT_EQ (list().getText(), name);
        EXPECT_EQ (gain(), gainDb);

        // Puts the folder back to its three presets and the selection back to Default for the next
        // round.
        bar.reset();
        preset ("Airy").deleteFile();
        addPreset ("Bright", brightDb);
        open();
        pick (0);
    }
}

TEST_F (PresetBar, ReopeningFindsThePresetByNameAndKeepsTheEdits)
{
    pick (2);
    edit();
    bar.reset();
    addPreset ("Airy", 1.0f);

    open();
    settle();
    EXPECT_EQ (list().getText(), "Warm");
    // Airy sorts in before Bright, so Warm has moved from 2 to 3 while the bar was closed.
    EXPECT_EQ (int (processor.getExtraSetting (SettingKey::presetIndex)), 3);
    EXPECT_EQ (gain(), editDb);
    EXPECT_TRUE (showsRedDot());
}

TEST_F (PresetBar, LoadAndSaveActOnTheItemsOwnFileAfterTheFolderHasShifted)
{
    // Written while the bar is open, so the bar's list still has Bright at 1, where the folder now
    // has Airy. Loading or saving by position would hit Airy.
    addPreset ("Airy", 1.0f);

    clickNext();
    EXPECT_EQ (gain(), brightDb);

    edit();
    clickSave();
    EXPECT_EQ (gainIn (preset ("Bright")), editDb);
    EXPECT_EQ (gainIn (preset ("Airy")), 1.0f);
    EXPECT_EQ (valueIn (preset ("Bright"), SettingKey::redDot), "0");
    EXPECT_FALSE (showsRedDot());
}

// Presets deleted from outside move those after them up the list, past the index that a state stored earlier.
TEST_F (PresetBar, AStateWhoseIndexLiesPastTheListFindsItsPresetByName)
{
    constexpr float zenDb = 6.0f;
    addPreset ("Zen", zenDb);
    // Lives outside the lambda that fills it, because the bar holds on to this processor until the
    // end of the round.
    std::unique_ptr<PluginProcessor> reopened;
    juce::MemoryBlock withWarm;

    const std::pair<const char*, std::function<PluginProcessor&()>> replacements[] {
        { "a project reopened in a new instance",
          [&]() -> PluginProcessor&
          {
              bar.reset();
              reopened = std::make_unique<PluginProcessor> (documents.get());
              reopened->setStateInformation (withWarm.getData(), int (withWarm.getSize()));
              open (*reopened);
              return *reopened;
          } },
        { "the compare switch, to the slot that holds Warm",
          [&]() -> PluginProcessor&
          {
              processor.getStateInformation (processor.compareStateA);
              processor.compareSlot = 1;
              processor.setStateInformation (withWarm.getData(), int (withWarm.getSize()));
              bar->followState();
              return processor;
          } },
        { "the host's restore",
          [&]() -> PluginProcessor&
          {
              processor.setStateInformation (withWarm.getData(), int (withWarm.getSize()));
              bar->followState();
              return processor;
          } },
    };

    for (const auto& [what, replaceState] : replacements)
    {
        SCOPED_TRACE (what);
        addPreset ("Airy", 1.0f);
        addPreset ("Bright", brightDb);
        addPreset ("Warm", warmDb);
        bar.reset();
        open();
        // With Airy and Zen the list reads Default, Airy, Bright, Warm, Zen, so Warm is at 3. That
        // index goes into the state saved below.
        pick (3);
        ASSERT_EQ (list().getText(), "Warm");
        withWarm = saveState (processor);
        processor.compareStateB = withWarm;
        // Leaves Warm, so that only the replaced state can bring it back.
        pick (0);

        // Default, Warm and Zen remain, at 0 to 2. The stored index 3 now lies past the end, and
        // Warm is at 1 with item id 2.
        ASSERT_TRUE (preset ("Airy").deleteFile() && preset ("Bright").deleteFile());
        auto& live = replaceState();
        EXPECT_EQ (list().getText(), "Warm");
        EXPECT_EQ (list().getSelectedId(), 2);

        setPlain (live, Param::input, editDb);
        clickSave();
        EXPECT_EQ (answerBox ("OK"), "no box");
        EXPECT_EQ (gainIn (preset ("Warm")), editDb);

        // Shows that the bar steps from where Warm is now, and not from the index in the state.
        clickNext();
        EXPECT_EQ (list().getText(), "Zen");
        EXPECT_EQ (std::round (getPlain (live, Param::input)), zenDb);

        // The bar goes before the processor it works on.
        bar.reset();
        reopened.reset();
        open();
    }
}

TEST_F (PresetBar, AFileCopiedOverAnotherIsSavedUnderItsNewName)
{
    // The file named Bright now carries the name Warm inside. Saving has to follow the file's
    // name, or it would write to Warm.
    preset ("Warm").copyFileTo (preset ("Bright"));

    clickNext();
    edit();
    clickSave();
    EXPECT_EQ (gainIn (preset ("Bright")), editDb);
    EXPECT_EQ (gainIn (preset ("Warm")), warmDb);
}

TEST_F (PresetBar, ADamagedOrMissingPresetLoadsNothing)
{
    // The bar is already open, so its list still offers both presets after they have been spoilt.
    preset ("Bright").replaceWithText ("not a preset");
    preset ("Warm").deleteFile();
    edit();

    for (const auto position : { 1, 2 })
    {
        // A failed load must leave the edit and the stored index as they were, with Default still
        // at 0.
        pick (position);
        EXPECT_EQ (gain(), editDb);
        EXPECT_EQ (int (processor.getExtraSetting (SettingKey::presetIndex)), 0);
    }
}

TEST_F (PresetBar, AFailedSaveSaysSoAndKeepsTheNameAndTheRedDot)
{
    clickNext();
    edit();
    // Cleared by hand, so that an attempt which wrongly reports a change is noticed.
    bar->presetChanged = false;

    // Nobody can write a file where a folder stands, or under another file.
    preset ("Bright").deleteFile();
    preset ("Bright").createDirectory();

    const auto saveWithNoItem = [this]
    {
        list().setText ("Not on this machine", juce::dontSendNotification);
        clickSave();
    };

    // Four ways to fail: a folder in the file's place, a path beneath a file, a name that begins
    // with a dot, and a text that belongs to no item. They run in sequence, so each also shows
    // that the one before left the name and the red dot alone.
    for (const auto& attempt :
         std::vector<std::function<void()>> { [this] { clickSave(); },
                                              [this] { bar->saveAs (preset ("Warm").getChildFile ("Under")); },
                                              [this] { bar->saveAs (preset (".hidden")); }, saveWithNoItem })
    {
        attempt();
        EXPECT_EQ (answerBox ("OK"), "Error whilst saving");
        EXPECT_EQ (processor.getExtraSetting (SettingKey::presetName).toString(), "Bright");
        EXPECT_TRUE (showsRedDot());
        EXPECT_FALSE (bar->presetChanged);
    }

    EXPECT_FALSE (preset (".hidden").exists());
}

TEST_F (PresetBar, SaveAsKeepsTheWholeNameAndSelectsTheNewPreset)
{
    // An extension that was typed is not added twice, and the ".2" of "Mix 1.2" is part of the
    // name and must not be cut off as an extension.
    for (const auto& [typed, name] : { std::pair { "Drums.V563Preset", "Drums" },
                                       { "A long name for a preset", "A long name for a preset" },
                                       { "Mix 1.2", "Mix 1.2" } })
    {
        edit();
        bar->saveAs (processor.presetsFolder.getChildFile (typed));
        settle();

        EXPECT_EQ (gainIn (preset (name)), editDb) << typed;
        EXPECT_EQ (valueIn (preset (name), SettingKey::presetName), name);
        EXPECT_EQ (list().getItemText (list().getSelectedItemIndex()), name);
        EXPECT_EQ (int (processor.getExtraSetting (SettingKey::presetIndex)), list().getSelectedItemIndex());
        EXPECT_EQ (gain(), editDb);
        // Reads the flag and clears it, so that each round proves its own save raised it.
        EXPECT_TRUE (std::exchange (processor.settingsChanged, false));
        EXPECT_FALSE (showsRedDot());
    }
}

TEST_F (PresetBar, SaveAsAsksBeforeTheAddedExtensionOverwritesAPreset)
{
    edit();

    for (const auto& [answer, gainDb] : { std::pair { "Cancel", warmDb }, { "Overwrite", editDb } })
    {
        // The name comes without its extension, so the file in danger, Warm.V563Preset, is known
        // only once the extension has been added.
        bar->saveAs (processor.presetsFolder.getChildFile ("Warm"));
        // Cancel leaves Warm at 4, and only Overwrite brings it to -5.
        EXPECT_EQ (answerBox (answer), "File already exists");
        EXPECT_EQ (gainIn (preset ("Warm")), gainDb);
    }
}

TEST_F (PresetBar, SaveAsInAnotherFolderLoadsNothing)
{
    clickNext();
    edit();

    for (const auto* name : { "Warm", "Elsewhere" })
    {
        // Lies beside the presets folder, not in it. The first name is also that of a preset in
        // the list, whose own file must not be written.
        const auto file = documents.get().getChildFile (name + juce::String (".V563Preset"));
        bar->saveAs (file);
        settle();

        EXPECT_EQ (gainIn (file), editDb);
        EXPECT_EQ (gain(), editDb);
        EXPECT_EQ (list().getText(), name);
    }

    EXPECT_EQ (gainIn (preset ("Warm")), warmDb);
}

TEST_F (PresetBar, APresetSavedElsewhereSelectsNoItemAndIsTheOneThatSaveWrites)
{
    // Gives each save a gain of its own, so that the value found in a file tells which save wrote
    // it last.
    const auto saveWithInput = [this] (float gainDb, const std::function<void()>& saving)
    {
        setPlain (processor, Param::input, gainDb);
        saving();
        settle();
    };

    // Leaves the index at 2, which must stay there through the saves elsewhere, since those select
    // no item.
    saveWithInput (-5.0f, [this] { bar->saveAs (preset ("Warm")); });
    const int index = processor.getExtraSetting (SettingKey::presetIndex);
    ASSERT_EQ (index, 2);

    // One that shares its name with a preset of the list, and one that does not.
    for (const auto* name : { "Warm", "Cool" })
    {
        SCOPED_TRACE (name);
        saveWithInput (3.0f, [&] { bar->saveAs (elsewhere (name)); });
        saveWithInput (1.0f, [this] { clickSave(); });
        EXPECT_EQ (answerBox ("OK"), "no box");
        EXPECT_EQ (gainIn (elsewhere (name)), 1.0f);

        // The editor is closed and opened again.
        bar.reset();
        open();
        // The new bar has to find the place from the processor's settings, as nothing is left of
        // the old bar.
        saveWithInput (-2.0f, [this] { clickSave(); });
        EXPECT_EQ (gainIn (elsewhere (name)), -2.0f);

        EXPECT_EQ (list().getText(), name);
        EXPECT_EQ (list().getSelectedId(), 0);
        EXPECT_EQ (int (processor.getExtraSetting (SettingKey::presetIndex)), index);
    }

    // Still the gain of the first save, so none of the saves to the other Warm ended up here.
    EXPECT_EQ (gainIn (preset ("Warm")), -5.0f);

    // Picking from the list leaves the file elsewhere alone again.
    pick (1);
    saveWithInput (-3.0f, [this] { clickSave(); });
    EXPECT_EQ (gainIn (preset ("Bright")), -3.0f);
    EXPECT_EQ (gainIn (elsewhere ("Cool")), -2.0f);
}

TEST_F (PresetBar, WhateverReplacesTheStateAlsoNamesTheFileThatSaveWrites)
{
    pick (2);
    // Taken before any save elsewhere, so this state names Warm in the presets folder and no other
    // place.
    const auto warmState = saveState (processor);

    const std::tuple<const char*, std::function<void()>, juce::File> replacements[] {
        { "the compare switch, with slot B on Default",
          [this]
          {
              processor.getStateInformation (processor.compareStateA);
              processor.compareSlot = 1;
              processor.setStateInformation (processor.compareStateB.getData(),
                                             int (processor.compareStateB.getSize()));
          },
          preset ("Default") },
        { "the host, restoring the instance as it was with Warm",
          [&] { processor.setStateInformation (warmState.getData(), int (warmState.getSize())); }, preset ("Warm") },
    };

    for (const auto& [what, replaceState, saved] : replacements)
    {
        SCOPED_TRACE (what);
        setPlain (processor, Param::input, 3.0f);
        // Points Save at a file outside the folder, which the replaced state then has to undo. If
        // it did not, the save below would write 1 into Foo, where 3 is expected.
        bar->saveAs (elsewhere ("Foo"));
        settle();

        replaceState();
        bar.reset();
        open();
        setPlain (processor, Param::input, 1.0f);
        clickSave();

        EXPECT_EQ (answerBox ("OK"), "no box");
        EXPECT_EQ (gainIn (saved), 1.0f);
        EXPECT_EQ (gainIn (elsewhere ("Foo")), 3.0f);
    }
}

TEST_F (PresetBar, AProjectReopenedInANewInstanceSavesWhereTheOldOneDid)
{
    // One that shares its name with a preset of the list, and one that does not.
    for (const auto* name : { "Warm", "Cool" })
    {
        SCOPED_TRACE (name);
        setPlain (processor, Param::input, 3.0f);
        bar->saveAs (elsewhere (name));
        settle();
        const auto project = saveState (processor);
        bar.reset();

        // Made from the saved project alone, so what it knows of the file's place can only have
        // come from that state.
        PluginProcessor reopened (documents.get());
        reopened.setStateInformation (project.getData(), int (project.getSize()));
        open (reopened);
        settle();
        EXPECT_EQ (list().getText(), name);
        EXPECT_EQ (list().getSelectedId(), 0);

        setPlain (reopened, Param::input, -2.0f);
        clickSave();
        EXPECT_EQ (answerBox ("OK"), "no box");
        EXPECT_EQ (gainIn (elsewhere (name)), -2.0f);
        EXPECT_EQ (gainIn (preset ("Warm")), warmDb);

        // The bar works on the reopened instance, which ends with this round, so the bar has to be
        // closed before that.
        bar.reset();
        open();
    }
}

TEST_F (PresetBar, APresetThatHasLeftTheFolderIsNotWrittenBackUnderItsOldName)
{
    const std::pair<const char*, std::function<void()>> departures[] {
        { "deleted", [this] { ASSERT_TRUE (preset ("Warm").deleteFile()); } },
        { "renamed", [this] { ASSERT_TRUE (preset ("Warm").moveFileTo (preset ("Hot"))); } },
    };

    for (const auto& [what, depart] : departures)
    {
        // An open editor still lists Warm, while a reopened one reads the folder without it. Save
        // must refuse in both cases.
        for (const auto reopened : { true, false })
        {
            SCOPED_TRACE (juce::String (what) + (reopened ? ", the editor reopened" : ", the editor left open"));
            // Undoes the departure of the round before, so that Warm can leave again.
            preset ("Hot").deleteFile();
            addPreset ("Warm", warmDb);
            bar.reset();
            open();
            pick (2);
            ASSERT_EQ (list().getText(), "Warm");
            depart();

            if (reopened)
            {
                bar.reset();
                open();
            }

            edit();
            clickSave();
            EXPECT_EQ (answerBox ("OK"), "Error whilst saving");
            EXPECT_FALSE (preset ("Warm").exists());
        }
    }

    // The file that was renamed keeps its gain of 4: the refused save did not follow it to its new
    // name either.
    EXPECT_EQ (gainIn (preset ("Hot")), warmDb);
}

// With hundreds of presets, listing and tidying the folder on every compare switch would stall the editor.
TEST_F (PresetBar, FollowingAReplacedStateTouchesNoPresetFileUntilTheFolderChanges)
{
    const auto& folder = processor.presetsFolder;
    // Old enough that the folder does not count as changed just now, a case that is handled
    // differently further down.
    const auto longAgo = juce::Time::getCurrentTime() - juce::RelativeTime::hours (1);
    const auto warmState = loadPresetData (preset ("Warm"));

    // The name that Warm holds goes stale while its file stays where it is, so the folder does not change.
    const auto makeWarmsNameStale = [&]
    {
        auto state = readBinaryState (warmState);
        ASSERT_NE (state, nullptr);
        state->getChildByAttribute ("id", SettingKey::presetName)->setAttribute ("value", "Stale");
        const auto bytes = writeBinaryState (*state);

        // Writes into the existing file. JUCE opens it at its end, hence the return to 0 and the
        // truncation. Replacing the file by another one would change the folder as well.
        juce::FileOutputStream out (preset ("Warm"));
        ASSERT_TRUE (out.openedOk() && out.setPosition (0) && out.truncate().wasOk());
        ASSERT_TRUE (out.write (bytes.getData(), bytes.getSize()));
        out.flush();
        ASSERT_TRUE (folder.setLastModificationTime (longAgo));
    };

    const auto replaceState = [this] (const juce::MemoryBlock& state)
    {
        processor.setStateInformation (state.getData(), int (state.getSize()));
        bar->followState();
    };

    ASSERT_TRUE (folder.setLastModificationTime (longAgo));
    bar.reset();
    open();
    // Comes after the bar has opened, since a tidy by the bar would put the name right again. The
    // stale name then serves as a tracer: it lasts as long as no tidy writes to Warm.
    makeWarmsNameStale();

    replaceState (warmState);
    EXPECT_EQ (list().getText(), "Warm");
    EXPECT_EQ (valueIn (preset ("Warm"), SettingKey::presetName), "Stale");
    EXPECT_EQ (list().getNumItems(), 3);

    // A preset added from outside changes the folder: the list takes it in, and the folder is tidied again.
    addPreset ("Cool", 1.0f);
    // The new file has moved the folder's time on from an hour ago, which is what sets off the
    // listing and the tidy.
    replaceState (saveState (processor));
    EXPECT_EQ (list().getNumItems(), 4);
    EXPECT_EQ (list().getText(), "Warm");
    EXPECT_EQ (valueIn (preset ("Warm"), SettingKey::presetName), "Warm");

    // A folder's time may be kept to the second, or to two, so one that has changed just now may change again
    // unseen. Its listing is read then, but no file.
    const auto justNow = folder.getLastModificationTime();
    makeWarmsNameStale();
    addPreset ("Hot", 1.0f);
    // Hides the arrival of Hot, as the folder now shows the time that the bar may already have
    // seen. The count of five proves that the listing was read regardless.
    ASSERT_TRUE (folder.setLastModificationTime (justNow));
    replaceState (saveState (processor));
    EXPECT_EQ (list().getNumItems(), 5);

    makeWarmsNameStale();
    // The time is new but the names in the folder are the same, so the stale name has to survive.
    ASSERT_TRUE (folder.setLastModificationTime (juce::Time::getCurrentTime()));
    replaceState (saveState (processor));
    EXPECT_EQ (valueIn (preset ("Warm"), SettingKey::presetName), "Stale");
}

#if ! JUCE_WINDOWS
// Another host can save while the bar tidies the folder, and a tidy can take seconds while another host holds the lock.
// Here a preset file that another host is still writing holds the tidy up: the bar cannot read it before that host lets
// go, and the host saves a preset meanwhile. By the time the tidy is done, that save lies seconds back.
TEST_F (PresetBar, APresetSavedWhileTheBarTidiesIsListedAtTheNextLook)
{
    const auto& folder = processor.presetsFolder;
    const auto now = juce::Time::getCurrentTime();
    const auto slow = preset ("Slow").getFullPathName();
    setPlain (processor, Param::input, 1.0f);
    processor.setExtraSetting ("Added", SettingKey::presetName);
    // Holds the name Added before there is such a file, so the bar can select it only once its
    // list takes the file in.
    const auto added = saveState (processor);

    const auto replaceState = [&]
    {
        processor.setStateInformation (added.getData(), int (added.getSize()));
        bar->followState();
    };

    ASSERT_TRUE (folder.setLastModificationTime (now - juce::RelativeTime::hours (1)));
    bar.reset();
    open();
    // A pipe in the place of a preset: opening it to read waits until someone opens it to write.
    // This is what stops the tidy at a known point.
    ASSERT_EQ (mkfifo (slow.toRawUTF8(), 0600), 0);
    // Differs from the time at which the bar opened, so the next look sees a changed folder and
    // starts to tidy.
    ASSERT_TRUE (folder.setLastModificationTime (now - juce::RelativeTime::minutes (30)));

    // The bar reads each file twice as it tidies: once for the index, once for the name.
    auto otherHost = std::async (std::launch::async,
                                 [&]
                                 {
                                     for (int read = 0; read < 2; ++read)
                                     {
                                         // Waits in turn until the bar opens the pipe to read, so
                                         // what follows happens in the middle of the tidy.
                                         const int writer = ::open (slow.toRawUTF8(), O_WRONLY);

                                         // The preset is saved during the first read, and the pipe
                                         // is removed during the second, so it is missing from the
                                         // list expected at the end.
                                         if (read == 0)
                                             EXPECT_TRUE (savePresetData (folder, preset ("Added"), added));
                                         else
                                             EXPECT_TRUE (juce::File (slow).deleteFile());

                                         // Ten seconds back is too old to count as just now. The
                                         // save can be noticed only if the bar compares with the
                                         // folder as it was before the tidy.
                                         folder.setLastModificationTime (now - juce::RelativeTime::seconds (10));
                                         ::close (writer);
                                     }
                                 });

    // Stays in the tidy until the other thread has closed its end of the pipe for each read.
    replaceState();

    // Should the bar not read the file as often, the host is let go all the same.
    while (otherHost.wait_for (std::chrono::seconds (0)) != std::future_status::ready)
        if (const int reader = ::open (slow.toRawUTF8(), O_RDONLY | O_NONBLOCK); reader >= 0)
            ::close (reader);

    // The next look, which has to find Added although the first one may have listed the folder
    // without it.
    replaceState();
    juce::StringArray items;

    for (int item = 0; item < list().getNumItems(); ++item)
        items.add (list().getItemText (item));

    EXPECT_EQ (items.joinIntoString (", "), "Default, Added, Bright, Warm");
    EXPECT_EQ (list().getSelectedId(), 2);

    setPlain (processor, Param::input, -2.0f);
    clickSave();
    EXPECT_EQ (answerBox ("OK"), "no box");
    EXPECT_EQ (gainIn (preset ("Added")), -2.0f);
}
#endif

// A preset handed to someone else must not tell them the folders, or the name, of the one who saved it.
TEST_F (PresetBar, APresetFileHoldsNoPathButTheInstanceKnowsWhereItLies)
{
    const auto pathIn = [] (const juce::File& file) { return valueIn (file, SettingKey::presetFile); };
    const auto path = elsewhere ("Foo").getFullPathName();

    setPlain (processor, Param::input, 3.0f);
    bar->saveAs (elsewhere ("Foo"));
    settle();
    // The gain read back from this file further down shows that it is a readable preset, so
    // "absent" does mean that the setting is missing.
    EXPECT_EQ (pathIn (elsewhere ("Foo")), "absent");
    EXPECT_EQ (processor.getExtraSetting (SettingKey::presetFile).toString(), path);

    // Saved again, after the project has been reopened in a new instance.
    const auto project = saveState (processor);
    bar.reset();
    PluginProcessor reopened (documents.get());
    reopened.setStateInformation (project.getData(), int (project.getSize()));
    open (reopened);
    setPlain (reopened, Param::input, -2.0f);
    clickSave();
    EXPECT_EQ (answerBox ("OK"), "no box");
    EXPECT_EQ (gainIn (elsewhere ("Foo")), -2.0f);
    EXPECT_EQ (pathIn (elsewhere ("Foo")), "absent");
    EXPECT_EQ (reopened.getExtraSetting (SettingKey::presetFile).toString(), path);

    // And back in the folder, where the state had once named a place elsewhere.
    bar->saveAs (preset ("Warm"));
    settle();
    EXPECT_EQ (pathIn (preset ("Warm")), "absent");
    EXPECT_EQ (gainIn (preset ("Warm")), -2.0f);
    // The reopened instance ends with the test body, before the fixture's destructor would close
    // the bar.
    bar.reset();
}

TEST_F (PresetBar, APresetIsSavedWhereItNowLiesWhateverItHoldsInside)
{
    // A copy into the presets folder of a preset that was saved elsewhere by an earlier version, which wrote the place
    // that it was saved in into the file.
    setPlain (processor, Param::input, 3.0f);
    bar->saveAs (elsewhere ("Foo"));
    settle();
    // Writes the processor's state as it is, with the path inside, where the bar's own save leaves
    // the path out. The next line makes sure of that.
    ASSERT_TRUE (savePresetData (processor.presetsFolder, preset ("Copied"), saveState (processor)));
    ASSERT_EQ (valueIn (preset ("Copied"), SettingKey::presetFile), elsewhere ("Foo").getFullPathName());

    bar.reset();
    open();
    // Copied sorts between Bright and Warm, which puts it at position 2.
    pick (2);
    ASSERT_EQ (list().getText(), "Copied");

    edit();
    clickSave();
    EXPECT_EQ (answerBox ("OK"), "no box");
    EXPECT_EQ (gainIn (preset ("Copied")), editDb);
    EXPECT_EQ (gainIn (elsewhere ("Foo")), 3.0f);
}

TEST_F (PresetBar, APlaceThatSaveCannotTakeIsNeitherWrittenNorStoodInForByAPresetOfTheSameName)
{
    const auto notes = documents.get().getChildFile ("notes.txt");
    ASSERT_TRUE (notes.replaceWithText ("my notes"));
    const auto gone = documents.get().getChildFile ("On another machine");

    // As a project might name them, with the preset name of one in the list.
    for (const auto& path :
         { notes.getFullPathName(), juce::String ("Warm.V563Preset"), elsewhere (".Warm").getFullPathName(),
           gone.getChildFile ("Warm.V563Preset").getFullPathName() })
    {
        SCOPED_TRACE (path);
        processor.setExtraSetting ("Warm", SettingKey::presetName);
        processor.setExtraSetting (path, SettingKey::presetFile);

        bar.reset();
        open();
        // The name is shown, but id 0 means that no item is selected. Save can therefore not fall
        // back on the Warm of the list.
        EXPECT_EQ (list().getText(), "Warm");
        EXPECT_EQ (list().getSelectedId(), 0);

        edit();
        clickSave();
        EXPECT_EQ (answerBox ("OK"), "Error whilst saving");
        // The path stays in the state after the failure, so a second try does not turn to another
        // file.
        EXPECT_EQ (processor.getExtraSetting (SettingKey::presetFile).toString(), path);
    }

    EXPECT_EQ (notes.loadFileAsString(), "my notes");
    EXPECT_EQ (gainIn (preset ("Warm")), warmDb);
    EXPECT_FALSE (elsewhere (".Warm").exists());
    EXPECT_FALSE (gone.exists());
}

TEST_F (PresetBar, NoSaveOrLoadTurnsBackASettingOfTheWholeMachine)
{
    // A second instance, opened before the change, with its editor open too.
    PluginProcessor other (documents.get());
    auto otherBar = std::make_unique<PresetManagerGui> (other);
    // Set below the first bar, which is 19 high, so that clicks reach the one that is meant.
    otherBar->setBounds (0, 40, 225, 19);
    window.addAndMakeVisible (*otherBar);

    // As the menu and the RAW+IN switch store them: Audio Dimming Transition off, RAW+IN on.
    processor.setSettingInPresets (encodeSwitch (false), SettingKey::fxDimming);
    processor.setExtraSetting (encodeSwitch (true), SettingKey::rawInputMeter);
    processor.setSettingInPresets (encodeSwitch (true), SettingKey::rawInputMeter);

    // The helpers work on the fixture's bar, so the two bars trade places for the length of the
    // action. The processor member stays the first instance.
    const auto inTheOther = [&] (const std::function<void()>& action)
    {
        std::swap (bar, otherBar);
        action();
        std::swap (bar, otherBar);
    };

    const std::pair<const char*, std::function<void()>> steps[] {
        { "Save Default", [this] { clickSave(); } },
        { "Save as Drums", [this] { bar->saveAs (preset ("Drums")); } },
        { "Save Default in the other", [&] { inTheOther ([this] { clickSave(); }); } },
        { "Compare B in the other, and save",
          [&]
          {
              // Slot B of the other instance dates from before the change, so loading it brings
              // the old values of both settings back into that instance.
              other.setStateInformation (other.compareStateB.getData(), int (other.compareStateB.getSize()));
              inTheOther ([this] { clickSave(); });
          } },
        { "Load Warm in the other, and save",
          [&]
          {
              inTheOther (
                  [this]
                  {
                      pick (2);
                      clickSave();
                  });
          } },
        { "Save as Keys in the other", [&] { inTheOther ([this] { bar->saveAs (preset ("Keys")); }); } },
    };

    for (const auto& [what, step] : steps)
    {
        step();
        settle();

        for (const auto& file : findPresetFiles (processor.presetsFolder))
        {
            // Checked in each file after each step: 1 is off for the dimming and 2 is on for the
            // meter, the values set by the first instance.
            EXPECT_EQ (valueIn (file, SettingKey::fxDimming), "1") << what << ": " << file.getFileName();
            EXPECT_EQ (valueIn (file, SettingKey::rawInputMeter), "2") << what << ": " << file.getFileName();
        }
    }

    // Default, Bright, Warm, Drums and Keys. It also shows that the loop above had files to look
    // at.
    EXPECT_EQ (findPresetFiles (processor.presetsFolder).size(), 5);
}

TEST_F (PresetBar, ClosingTakesAnOpenListOrBoxAlong)
{
    // An open list, the box of a failed save, and the question before an overwrite.
    for (const auto& openSomething :
         std::vector<std::function<void()>> { [this] { list().showPopup(); },
                                              [this]
                                              {
                                                  bar->saveAs (preset (".hidden"));
                                                  settle();
                                              },
                                              [this]
                                              {
                                                  bar->saveAs (processor.presetsFolder.getChildFile ("Warm"));
                                                  settle();
                                              } })
    {
        openSomething();
        EXPECT_EQ (juce::Component::getNumCurrentlyModalComponents(), 1);

        bar.reset();
        settle();
        EXPECT_EQ (juce::Component::getNumCurrentlyModalComponents(), 0);
        EXPECT_EQ (juce::Desktop::getInstance().getNumComponents(), 1);
        // Closing must not count as consent to the overwrite that was being asked about.
        EXPECT_EQ (gainIn (preset ("Warm")), warmDb);
        open();
    }
}

TEST_F (PresetBar, TheChooserSavesOnlyWhenConfirmedAndClosesWithTheBar)
{
    if (juce::FileChooser::isPlatformDialogAvailable())
        GTEST_SKIP() << "Only JUCE's own chooser can be operated from here";

    // Types a name into JUCE's own browser and returns the chooser still open, so that the caller
    // decides how it ends.
    const auto chooseName = [this] (const char* name)
    {
        clickSaveAs();
        auto* chooser = juce::Component::getCurrentlyModalComponent();

        for (auto* child : dynamic_cast<juce::ResizableWindow&> (*chooser).getContentComponent()->getChildren())
            if (auto* browser = dynamic_cast<juce::FileBrowserComponent*> (child))
                browser->setFileName (name);

        return chooser;
    };

    // JUCE's chooser takes 0 for cancelled and 1 for confirmed.
    chooseName ("Cancelled")->exitModalState (0);
    settle();
    chooseName ("Kept")->exitModalState (1);
    settle();
    chooseName ("Abandoned");
    // Closes the bar under a chooser that still waits with a name typed in.
    bar.reset();
    settle();

    EXPECT_EQ (juce::Desktop::getInstance().getNumComponents(), 1);
    EXPECT_TRUE (preset ("Kept").existsAsFile());
    // The three presets of the fixture and Kept, so neither Cancelled nor Abandoned was written.
    EXPECT_EQ (findPresetFiles (processor.presetsFolder).size(), 4);
}
