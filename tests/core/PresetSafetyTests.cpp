// A preset has to outlive a full disk, and other hosts that work in the same folder at the same moment.

#include "core/PresetFiles.h"
#include "core/PresetsFolderLock.h"
#include "tests/core/PresetsFixture.h"
#include "tests/support/SpawnedProcess.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <future>

namespace
{
using PresetSafety = PresetsFixture;
using testing::HasSubstr;

/** While it lives, a write stops where the file would grow beyond the limit. */
class FullDisk
{
public:
    // Lowers the soft limit and passes the hard one on unchanged, because an ordinary process
    // could not raise a lowered hard limit again. The limit holds for the whole process, not for
    // one file.
    explicit FullDisk (rlim_t bytes)
    {
        getrlimit (RLIMIT_FSIZE, &usualLimit);
        const rlimit limit { bytes, usualLimit.rlim_max };
        setrlimit (RLIMIT_FSIZE, &limit);
    }

    ~FullDisk()
    {
        // The limit goes back first: with the old handler in place again, a write that ran into
        // the limit could end the process.
        setrlimit (RLIMIT_FSIZE, &usualLimit);
        std::signal (SIGXFSZ, usualHandler);
    }

private:
    rlimit usualLimit {};
    // Initialised before the body of the constructor, so the signal is ignored by the time the
    // limit applies. A write beyond the limit then returns an error, where the signal's default
    // action would end the process.
    sighandler_t usualHandler = std::signal (SIGXFSZ, SIG_IGN);
};

TEST_F (PresetSafety, AWriteThatFailsHalfWayLeavesTheOldFile)
{
    const auto before = bytesOf (preset ("Default"));
    setPlain (processor, Param::wow, 42);
    auto saved = true;

    {
        // Half the present size, so that a state of about the same length can be begun but not
        // finished. The two calls after the save give no result to check and are judged by the
        // file alone.
        const FullDisk fullDisk (before.getSize() / 2);
        saved = savePresetData (folder, preset ("Default"), saveState (processor));
        processor.setDefaultSetting (1000, SettingKey::windowWidth);
        processor.setSettingInPresets (1, SettingKey::fxDimming);
    }

    EXPECT_FALSE (saved);
    EXPECT_EQ (bytesOf (preset ("Default")), before);
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFiles), 1);
}

TEST_F (PresetSafety, AnEditStartsAgainFromWhatWasSavedMeanwhile)
{
    const auto newer = child ("PARAM", "bk_v563_wowperc_sldr", "42");
    auto saved = false;

    editPresetFiles ({ preset ("Default") },
                     [&] (juce::XmlElement& state, int)
                     {
                         // On the first call another save slips in between reading and writing.
                         // The edit must then be called again with the newer state; writing the
                         // first one would lose the 42.
                         if (! std::exchange (saved, true))
                             put ("Default", stateWith (newer));

                         state.setAttribute ("edited", 1);
                         return true;
                     });

    EXPECT_THAT (textOf ("Default"), HasSubstr ("<V563 edited=\"1\">" + newer));
}

TEST_F (PresetSafety, ASaveThatHangsKeepsItsTemporaryFileAndDoesNotHangOthers)
{
    // This thread holds the lock while the listing runs on another. If findPresetFiles waited for
    // it, get would not return. While the lock is held, the temporary file may still belong to a
    // running save, so it has to stay.
    const PresetsFolderLock hungSave (folder);
    put (".Drums_temp1234", stateWith (""));

    const auto listed = std::async (std::launch::async, findPresetFiles, folder).get();

    EXPECT_EQ (listed, PresetList { preset ("Default") });
    EXPECT_TRUE (preset (".Drums_temp1234").exists());
}

TEST_F (PresetSafety, HostsThatSaveAndStartAtOnceLoseNothing)
{
    constexpr int numHosts = 4, numRounds = 12;
    std::vector<std::unique_ptr<SpawnedProcess>> hosts;

    for (int host = 0; host < numHosts; ++host)
    {
        hosts.push_back (std::make_unique<SpawnedProcess> (juce::StringArray {
            V563_BUSY_HOST, documents.get().getFullPathName(), juce::String (host), juce::String (numRounds) }));
        ASSERT_TRUE (hosts.back()->hasStarted());
    }

    // Reads until the output of each process ends, which also waits for the hosts to finish.
    for (auto& host : hosts)
        EXPECT_EQ (host->readAllOutput(), "done\n");

    constructAnInstance();
    // Default, one preset named after each host, and one preset per host and round: 1 + 4 x (1 +
    // 12) = 53. A temporary file left over would raise the count.
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFiles), 1 + numHosts * (1 + numRounds));

    for (int host = 0; host < numHosts; ++host)
    {
        const auto name = "host " + std::to_string (host);

        EXPECT_THAT (textOf (name), HasSubstr (child ("EXTRA", "round", std::to_string (numRounds))));
        // All hosts keep their settings in the one Default preset, so an update that overwrote
        // another host's could show up here as a lower number.
        EXPECT_EQ (int (processor.getDefaultSetting (name)), numRounds);

        for (int round = 1; round <= numRounds; ++round)
            EXPECT_THAT (textOf (std::to_string (round) + " by " + name),
                         HasSubstr (child ("EXTRA", "round", std::to_string (round))));
    }
}
} // namespace
