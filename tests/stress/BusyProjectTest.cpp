// Everything that a host may do at once, done at once. It is here for ThreadSanitizer, which sees what the checks
// can't.

#include "tests/support/MessageLoop.h"
#include "tests/support/ProcessorFixture.h"

#include <future>

namespace
{
constexpr int blockSize = 256;

void moveAnyParameter (PluginProcessor& processor, juce::Random& random)
{
    const auto& parameters = processor.getParameters();
    parameters[random.nextInt (parameters.size())]->setValueNotifyingHost (random.nextFloat());
}

/** Repeats one of a host's jobs on a thread of its own. */
std::future<void> startJob (int steps, std::function<void (juce::Random&)> step)
{
    const auto run = [steps, step = std::move (step)]
    {
        juce::Random random;

        for (int i = 0; i < steps; ++i)
            step (random);
    };

    return std::async (std::launch::async, run);
}

struct Track : juce::AudioPlayHead
{
    explicit Track (const juce::File& documents) : processor (documents)
    {
        processor.setPlayHead (this);
        prepare (processor, 48000.0, blockSize);
    }

    juce::Optional<PositionInfo> getPosition() const override { return position; }

    void playBlock (juce::Random& random)
    {
        for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
            for (int i = 0; i < blockSize; ++i)
                buffer.setSample (channel, i, random.nextFloat() - 0.5f);

        position.setIsPlaying (random.nextInt (100) != 0);
        moveAnyParameter (processor, random);
        processor.processBlock (buffer, midi);

        for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
            for (int i = 0; i < blockSize; ++i)
                ASSERT_TRUE (std::isfinite (buffer.getSample (channel, i)));
    }

    PluginProcessor processor;
    PositionInfo position;
    juce::AudioBuffer<float> buffer { 2, blockSize };
    juce::MidiBuffer midi;
};

struct CloseEditor
{
    void operator() (juce::AudioProcessorEditor* editor) const
    {
        editor->processor.editorBeingDeleted (editor);
        delete editor;
    }
};

using BusyProject = ProcessorFixture;

TEST_F (BusyProject, PlaysWhileItIsAutomatedSavedLoadedAndLookedAt)
{
    std::array tracks { Track (documents.get()), Track (documents.get()), Track (documents.get()) };

    const auto anyProcessor = [&] (juce::Random& random) -> PluginProcessor&
    { return tracks[size_t (random.nextInt (int (tracks.size())))].processor; };

    // One editor stays open throughout, and the others come and go beside it.
    std::array<std::unique_ptr<juce::AudioProcessorEditor, CloseEditor>, tracks.size()> editors;

    for (const size_t index : { 0, 1, 2, 1, 2, 1, 2, 1 })
    {
        const std::array jobs {
            startJob (300, [&] (auto& random) { tracks[0].playBlock (random); }),
            startJob (300, [&] (auto& random) { tracks[1].playBlock (random); }),
            startJob (300, [&] (auto& random) { tracks[2].playBlock (random); }),
            startJob (10000, [&] (auto& random) { moveAnyParameter (anyProcessor (random), random); }),
            startJob (100,
                      [&] (auto& random) { loadState (anyProcessor (random), saveState (anyProcessor (random))); }),
            startJob (3, [&] (auto&) { prepare (processor); }),
        };

        auto& editor = editors[index];
        editor = nullptr;
        editor.reset (tracks[index].processor.createEditorIfNeeded());
        editor->setVisible (true);
        EXPECT_TRUE (editor->createComponentSnapshot (editor->getLocalBounds()).isValid());

        for (const auto& job : jobs)
            do
                deliverPendingMessages();
            while (job.wait_for (std::chrono::milliseconds (1)) != std::future_status::ready);
    }
}
} // namespace
