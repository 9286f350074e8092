/*
 * Runs the housekeeping of a presets folder on real files: making the default preset, numbering
 * and naming, removing leftovers, and sharing settings between instances through the presets. A
 * test writes files with put, lets the constructor of a PluginProcessor tidy the folder or calls a
 * method of the processor, and then looks at the files as XML text or as bytes. The fixture has
 * already made one instance, so a Default preset exists before a test begins. The path rules at
 * the end work on strings and need no folder.
 */
#include "core/Folders.h"
#include "core/PresetFiles.h"
#include "tests/core/PresetsFixture.h"

#include <gmock/gmock.h>

namespace
{
using Housekeeping = PresetsFixture;
using SharedSettings = PresetsFixture;
using testing::HasSubstr;
using testing::Not;

std::string indexIs (const std::string& index)
{
    return child ("EXTRA", "bk_v563_presetindex", index);
}

std::string nameIs (const std::string& name)
{
    return child ("EXTRA", "bk_v563_presetname", name);
}

TEST_F (Housekeeping, TheFirstInstanceMakesTheDefaultPreset)
{
    EXPECT_THAT (textOf ("Default"), HasSubstr (child ("PARAM", "bk_v563_deciblend_sldr", "50.0")));
    EXPECT_THAT (textOf ("Default"), HasSubstr (nameIs ("Default")));
    // Counts files and folders alike, so anything temporary left beside the preset would fail
    // here.
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1);
}

TEST_F (Housekeeping, AnInstanceStartsFromTheDefaultPresetInEitherCase)
{
    preset ("Default").deleteFile();
    put ("default", stateWith (child ("PARAM", "bk_v563_wowperc_sldr", "42")));
    // A second preset with another value shows that the choice goes by name: had the instance
    // taken this one, wow would be 99.
    put ("Ambient", stateWith (child ("PARAM", "bk_v563_wowperc_sldr", "99")));

    PluginProcessor instance (documents.get());

    EXPECT_FLOAT_EQ (getPlain (instance, Param::wow), 42);
    EXPECT_EQ (instance.compareStateA, saveState (instance));
    EXPECT_EQ (instance.compareStateB, saveState (instance));
    // Still two files: the lower-case preset counts as the default, so no other Default is made
    // beside it.
    EXPECT_EQ (findPresetFiles (folder).size(), 2);
}

TEST_F (Housekeeping, StoresEachPresetsPositionAndName)
{
    // All four start with the same stale index and name. The expected order puts Default first and
    // sorts the rest without regard to case: Default 0, A 1, b 2, c v1.2 3. The dot in the last
    // name must not be mistaken for the start of the extension.
    for (const auto* name : { "b", "A", "c v1.2", "Default" })
        put (name, stateWith (indexIs ("9") + nameIs ("old")));

    // A preset that stores no index is given its name but no index.
    put ("unnumbered", stateWith (""));
    constructAnInstance();

    EXPECT_THAT (textOf ("Default"), HasSubstr (indexIs ("0") + nameIs ("Default")));
    EXPECT_THAT (textOf ("A"), HasSubstr (indexIs ("1") + nameIs ("A")));
    EXPECT_THAT (textOf ("b"), HasSubstr (indexIs ("2") + nameIs ("b")));
    EXPECT_THAT (textOf ("c v1.2"), HasSubstr (indexIs ("3") + nameIs ("c v1.2")));
    EXPECT_THAT (textOf ("unnumbered"), HasSubstr ("<V563>" + nameIs ("unnumbered") + "</V563>"));
}

TEST_F (Housekeeping, DeletesLeftoversAndLeavesAloneWhatItCannotRead)
{
    // Three kinds of content that cannot be read as a preset: bytes that are no state at all, a
    // file with no bytes, and a state whose root tag is not V563. The first one takes the name
    // Default, so the instance has to fall back on its own starting value for wow, 10.
    const std::pair<const char*, juce::MemoryBlock> strangers[] {
        { "Default", { "scribble", 8 } },
        { "empty", {} },
        { "foreign", stateBytes ("<Other>" + indexIs ("9") + "</Other>") },
    };

    for (const auto& [name, bytes] : strangers)
        put (name, bytes);

    // The name has the form of a temporary file that an unfinished save leaves behind.
    put (".Default_temp1234", stateWith (""));
    const PluginProcessor instance (documents.get());

    EXPECT_FALSE (preset (".Default_temp1234").exists());
    EXPECT_EQ (findPresetFiles (folder).size(), 3);
    EXPECT_FLOAT_EQ (getPlain (instance, Param::wow), 10);

    for (const auto& [name, bytes] : strangers)
        EXPECT_EQ (bytesOf (preset (name)), bytes) << name;
}

// An earlier version wrote into a preset saved elsewhere the place that it was saved in; copied into the folder, it
// tells whoever it is handed on to where that was, unless a rewrite leaves the place out.
TEST_F (Housekeeping, ARewriteLeavesOutThePlaceThatAnEarlierVersionStoredInAPreset)
{
    const auto path = child ("EXTRA", "bk_v563_presetfile", "/home/someone/Copied.V563Preset");

    // Two routes by which a preset gets rewritten. In the second, the index and the name are right
    // already and no instance is constructed, so it is the change of the key from 1 to 2 that
    // brings the rewrite about.
    const std::pair<const char*, std::function<void()>> rewrites[] {
        { "a stale index and name, tidied by a new instance",
          [&]
          {
              put ("Copied", stateWith (indexIs ("9") + path + nameIs ("Elsewhere")));
              constructAnInstance();
          } },
        { "a setting of the whole machine, stored in every preset",
          [&]
          {
              put ("Copied", stateWith (indexIs ("1") + path + nameIs ("Copied") + child ("EXTRA", "key", "1")));
              processor.setSettingInPresets (2, "key");
          } },
    };

    for (const auto& [what, rewrite] : rewrites)
    {
        rewrite();
        EXPECT_THAT (textOf ("Copied"), Not (HasSubstr ("bk_v563_presetfile"))) << what;
        EXPECT_THAT (textOf ("Copied"), HasSubstr (indexIs ("1") + nameIs ("Copied"))) << what;
    }
}

TEST_F (Housekeeping, WritesNothingToATidyFolder)
{
    // Here the writing that is due gets done: index 9 becomes 1, the name is added and fxDimming
    // is stored. A later pass with the same values has nothing left to change.
    put ("Drums", stateWith (indexIs ("9") + child ("PARAM", "bk_v563_hissdim_sldr", "0")));
    constructAnInstance();
    processor.setSettingInPresets (2, SettingKey::fxDimming);

    // Any write moves the time of the folder, even one whose temporary file is gone again.
    const juce::Time longAgo (2001, 0, 1, 0, 0);
    // Months count from 0 in juce::Time, so longAgo is 1 January 2001, a time that no write made
    // during the test would leave.
    const std::array watched { folder, preset ("Default"), preset ("Drums") };

    for (const auto& file : watched)
        ASSERT_TRUE (file.setLastModificationTime (longAgo));

    PluginProcessor instance (documents.get());
    prepare (instance);
    // These calls store the values that are there already. One that wrote without comparing first
    // would move a time.
    instance.timerCallback (PluginProcessor::requestTimer);
    instance.setSettingInPresets (2, SettingKey::fxDimming);
    instance.setDefaultSetting (2, SettingKey::fxDimming);

    for (const auto& file : watched)
        EXPECT_EQ (file.getLastModificationTime(), longAgo) << file.getFileName();
}

TEST_F (Housekeeping, AnInstanceWorksWhereNoFolderCanBeMade)
{
    // The documents folder passed here is a file, so no folder can be made beneath it. The
    // instance must still start with its usual values, and a save has to report failure by
    // returning false.
    PluginProcessor instance (preset ("Default"));
    prepare (instance);

    EXPECT_FLOAT_EQ (getPlain (instance, Param::wow), 10);
    EXPECT_TRUE (instance.compareStateA.isEmpty());
    EXPECT_FALSE (savePresetData (instance.presetsFolder, instance.presetsFolder.getChildFile ("a.V563Preset"),
                                  saveState (instance)));
}

TEST_F (SharedSettings, ASettingOfTheDefaultPresetReachesOtherInstances)
{
    put ("Drums", stateWith (nameIs ("Drums")));
    const PluginProcessor other (documents.get());
    // InvalidTree is the answer for a key that is not stored.
    EXPECT_EQ (other.getDefaultSetting (SettingKey::windowWidth).toString(), "InvalidTree");

    // Two widths in turn, so that an instance which held on to the first value it had read would
    // fail on the second.
    for (const auto width : { 784, 1000 })
    {
        processor.setDefaultSetting (width, SettingKey::windowWidth);
        EXPECT_EQ (int (other.getDefaultSetting (SettingKey::windowWidth)), width);
    }

    EXPECT_THAT (textOf ("Drums"), Not (HasSubstr (SettingKey::windowWidth)));
}

TEST_F (SharedSettings, AreReadByPositionAndExactKeyFromTheFirstPresetThereIs)
{
    preset ("Default").deleteFile();
    // The first attribute is the key and the second the value, whatever the tag and the attributes
    // are called. The bare element has a key without a value and reads as an empty string, not as
    // InvalidTree.
    put ("Drums", stateWith ("<extra a='key' b='found'/><EXTRA id='bare'/>"));

    EXPECT_EQ (processor.getDefaultSetting ("key").toString(), "found");
    EXPECT_EQ (processor.getDefaultSetting ("KEY").toString(), "InvalidTree");
    EXPECT_EQ (processor.getDefaultSetting ("bare").toString(), "");

    // Writing does not fall back as reading does: with no Default preset, the setting must not end
    // up in the first preset there is.
    processor.setDefaultSetting (1, "other");
    EXPECT_THAT (textOf ("Drums"), Not (HasSubstr ("other")));
}

TEST_F (SharedSettings, GoIntoEveryPresetThatHoldsSettings)
{
    put ("older", stateWith (child ("EXTRA", "key", "1")));
    put ("bare", stateWith (""));

    processor.setSettingInPresets (2, "key");

    EXPECT_THAT (textOf ("Default"), HasSubstr (child ("EXTRA", "key", "2")));
    // The whole content is compared, so a second element with the same key, added beside the old
    // one, would fail. The bare preset holds no setting and has to stay the same byte for byte.
    EXPECT_THAT (textOf ("older"), HasSubstr ("<V563>" + child ("EXTRA", "key", "2") + "</V563>"));
    EXPECT_EQ (bytesOf (preset ("bare")), stateWith (""));
}

TEST_F (SharedSettings, HissDimIsStoredByTheMessageThreadAndOnlyWhereItIsNoParameter)
{
    const auto defaultBefore = textOf ("Default");
    put ("sparse", stateWith (nameIs ("sparse")));

    // Setting the parameter must not touch the files by itself. The timer callback does the
    // storing, and the test calls it by hand.
    setPlain (processor, Param::hissDim, 1);
    EXPECT_THAT (textOf ("sparse"), Not (HasSubstr ("hissdim")));

    processor.timerCallback (PluginProcessor::requestTimer);
    // The pattern stops inside the value, so 1 and 1.0 both match.
    EXPECT_THAT (textOf ("sparse"), HasSubstr ("<EXTRA id=\"bk_v563_hissdim_sldr\" value=\"1"));
    EXPECT_EQ (textOf ("Default"), defaultBefore);
}
} // namespace

// An argument chooses the rules, not the platform, so both sets are tested wherever this runs. A
// form that passes under one can fail under the other: a drive letter with a backslash is a whole
// path for Windows and none elsewhere.
TEST (PresetPaths, OnlyAWholePathInItsPlainFormIsTakenFromAProject)
{
    struct Case
    {
        const char* path;
        bool underWindowsRules, isTaken;
    };

    for (const auto& [path, underWindowsRules, isTaken] : {
             Case { R"(C:\Users\Public\Foo.V563Preset)", true, true },
             Case { R"(d:\Foo.V563Preset)", true, true },
             Case { R"(\\nas\presets\Foo.V563Preset)", true, true },
             Case { R"(\Presets\Foo.V563Preset)", true, false },     // the root of whichever drive is current
             Case { R"(C:Foo.V563Preset)", true, false },            // the current folder of a drive
             Case { R"(C:\notes.txt:Foo.V563Preset)", true, false }, // a stream inside another file
             Case { R"(C:/Presets/Foo.V563Preset)", true, false },   // written in another form
             Case { R"(\\?\C:\Foo.V563Preset)", true, false },       // past the checks of Windows itself
             Case { R"(\\.\pipe\Foo.V563Preset)", true, false },     // a device
             Case { "Foo.V563Preset", true, false },
             Case { "", true, false },
             Case { "/home/user/Foo.V563Preset", false, true },
             Case { "Foo.V563Preset", false, false },
             Case { "~/Foo.V563Preset", false, false },
             Case { R"(C:\Foo.V563Preset)", false, false },
             Case { "", false, false },
         })
    {
        EXPECT_EQ (isPlainAbsolutePath (path, underWindowsRules), isTaken)
            << path << (underWindowsRules ? " under Windows" : " elsewhere");
    }
}
