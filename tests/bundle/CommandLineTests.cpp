/*
 * Runs the command-line host as a child process on files in the test's own home folder, and checks
 * its exit code, its text and what it writes. The fixture first writes a second of stereo music as
 * in.wav; run() then passes the bundle, the input, the output and the options, in that order. A
 * render ends with code 0, and a mistake with code 1.
 */
#include "tests/bundle/BundleFixture.h"
#include "tools/host/Music.h"

#include <gmock/gmock.h>

namespace
{
class CommandLine : public BundleFixture
{
protected:
    struct Outcome
    {
        juce::uint32 exitCode;
        std::string text;
    };

    CommandLine()
    {
        music.samples.setSize (2, 44100, true);
        writeWav (music, file ("in.wav"));
    }

    juce::File file (const char* name) const { return home.get().getChildFile (name); }

    Outcome run (const char* input, const char* output, const juce::StringArray& options = {}) const
    {
        juce::StringArray command;

        for (const auto& path : { builtFile (V563_HOST), bundle, file (input), file (output) })
            command.add (path.getFullPathName());

        command.addArray (options);

        juce::ChildProcess host;
        EXPECT_TRUE (host.start (command));
        // Reads until the host closes its output, before waiting for its end. The other way round,
        // a host with much to say could block on a full pipe and never finish.
        const auto text = host.readAllProcessOutput().trim().toStdString();
        // No time limit. The exit code means something only once the process has ended.
        EXPECT_TRUE (host.waitForProcessToFinish (-1));
        return { host.getExitCode(), text };
    }

    // As a member it is ready before the constructor's body trims it and writes it to in.wav.
    Recording music = synthesiseMusic (44100);
};
} // namespace

TEST_F (CommandLine, RendersWithPlainValuesAtTheRateAndLengthOfTheInput)
{
    // The -6 is a plain value in decibels, not a position between 0 and 1, so the render should
    // have about half the amplitude of the input.
    const auto outcome = run ("in.wav", "out.wav", { "--set", "Tape SW=1", "--set", "Output=-6", "--block", "100" });
    ASSERT_EQ (outcome.exitCode, 0u) << outcome.text;

    const auto render = readWav (file ("out.wav"));
    const int length = music.samples.getNumSamples();

    EXPECT_EQ (render.sampleRate, 44100);
    ASSERT_EQ (render.samples.getNumChannels(), 2);
    ASSERT_EQ (render.samples.getNumSamples(), length);

    const auto gain = render.samples.getRMSLevel (0, 0, length) / music.samples.getRMSLevel (0, 0, length);
    EXPECT_NEAR (juce::Decibels::gainToDecibels (gain), -6, 0.2);
}

TEST_F (CommandLine, AnswersAMistakeWithOneLineAndLeavesTheOutputAlone)
{
    struct Mistake
    {
        const char* input;
        juce::StringArray options;
        const char* answer;
    };

    // Each answer is a part of the expected line, not the whole. The numbers lie just outside
    // their ranges, such as 499 where 500 is the least.
    const Mistake mistakes[] = {
        { "in.wav", { "--set", "Volume=1" }, "no parameter named \"Volume\"" },
        { "in.wav", { "--set", "Input=18.5" }, "from -18 to 18" },
        { "in.wav", { "--set", "DLY LP=499" }, "from 500 to 21000" },
        { "in.wav", { "--set", "Input=nan" }, "not \"nan\"" },
        { "in.wav", { "--set", "Input=3dB" }, "not \"3dB\"" },
        { "in.wav", { "--set", "Bypass=0.5" }, "whole number" },
        { "in.wav", { "--set", "Input" }, "NAME=VALUE" },
        { "in.wav", { "--block", "0" }, "--block takes" },
        { "in.wav", { "--block" }, "usage" },
        { "missing.wav", {}, "cannot read" },
        { "text.wav", {}, "cannot read" },
        { "cut.wav", {}, "cannot read" },
        { "surround.wav", {}, "does not take 6 channels" },
    };

    juce::MemoryBlock whole;
    ASSERT_TRUE (file ("in.wav").loadFileAsData (whole));
    // The header survives the cut and promises more samples than follow.
    ASSERT_TRUE (file ("cut.wav").replaceWithData (whole.getData(), whole.getSize() / 2));
    ASSERT_TRUE (file ("text.wav").replaceWithText ("no sound"));
    ASSERT_TRUE (file ("out.wav").replaceWithText ("an earlier render"));

    // By now in.wav is on disk, so the fixture's music can be reshaped. The channels that this
    // adds are silent.
    music.samples.setSize (6, 100, true, true);
    writeWav (music, file ("surround.wav"));

    for (const auto& mistake : mistakes)
    {
        SCOPED_TRACE (juce::String (mistake.input) + " " + mistake.options.joinIntoString (" "));
        const auto outcome = run (mistake.input, "out.wav", mistake.options);

        EXPECT_EQ (outcome.exitCode, 1u);
        EXPECT_THAT (outcome.text, testing::HasSubstr (mistake.answer));
        EXPECT_THAT (outcome.text, testing::Not (testing::HasSubstr ("\n")));
        // The old text shows that a failed run has neither emptied nor replaced the file.
        EXPECT_EQ (file ("out.wav").loadFileAsString(), "an earlier render");
    }
}

TEST_F (CommandLine, FailsWhenTheOutputCannotBeWritten)
{
    // The first output is blocked by a folder of the same name, and the second lies in a folder
    // that does not exist.
    ASSERT_TRUE (file ("folder.wav").createDirectory());

    for (const auto* output : { "folder.wav", "nowhere/out.wav" })
    {
        const auto outcome = run ("in.wav", output);

        EXPECT_EQ (outcome.exitCode, 1u) << output;
        EXPECT_THAT (outcome.text, testing::HasSubstr ("cannot write"));
    }

    // The failed run must not have removed the folder to make room for its file.
    EXPECT_TRUE (file ("folder.wav").isDirectory());
}
