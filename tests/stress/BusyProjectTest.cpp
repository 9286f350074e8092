// Everything that a host may do at once, done at once. It is here for ThreadSanitizer, which sees what the checks
// can't.

#include "tests/support/MessageLoop.h"
#include "tests/support/ProcessorFixture.h"
#include "tests/support/SteppedClock.h"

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
        // juce::Random is not thread-safe, so each job has its own.
        juce::Random random;

        for (int i = 0; i < steps; ++i)
            step (random);
    };

    // A future from std::async waits for its thread when it is destroyed, so a job can't outlive
    // anything declared before the future that its step refers to.
    return std::async (std::launch::async, run);
}

struct Track : juce::AudioPlayHead
{
    explicit Track (const juce::File& documents) : processor (documents)
    {
        // The processor keeps this address, so a Track must stay where it was built.
        processor.setPlayHead (this);
        prepare (processor, 48000.0, blockSize);
    }

    juce::Optional<PositionInfo> getPosition() const override { return position; }

    void playBlock (juce::Random& random)
    {
        for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
            for (int i = 0; i < blockSize; ++i)
                buffer.setSample (channel, i, random.nextFloat() - 0.5f);

        // About one block in a hundred reports a stopped transport, so starts and stops occur
        // during the run too.
        position.setIsPlaying (random.nextInt (100) != 0);
        moveAnyParameter (processor, random);
        processor.processBlock (buffer, midi);

        // A failed ASSERT leaves only this call, and the job goes on with its next block.
        for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
            for (int i = 0; i < blockSize; ++i)
                ASSERT_TRUE (std::isfinite (buffer.getSample (channel, i)));
    }

    PluginProcessor processor;
    PositionInfo position;
    juce::AudioBuffer<float> buffer { 2, blockSize };
    juce::MidiBuffer midi;
};

// The processor remembers its active editor, and createEditorIfNeeded() returns that one while it
// is set. It must therefore be told before the editor is deleted, or it would hand out a dangling
// pointer.
struct CloseEditor
{
    void operator() (juce::AudioProcessorEditor* editor) const
    {
        editor->processor.editorBeingDeleted (editor);
        delete editor;
    }
};

class BusyProject : public ProcessorFixture
{
protected:
    /** Repeats a task of the message thread, at least once, for as long as the host's other threads are busy. */
    void whileTheHostIsBusy (const std::function<void()>& task)
    {
        const auto any = [this] (juce::Random& random) -> PluginProcessor&
        { return tracks[size_t (random.nextInt (int (tracks.size())))].processor; };

        // Each track has a single audio job, so no processor runs two blocks at once. States are
        // saved from one random track and loaded into another random pick, possibly the same. The
        // last job prepares the fixture's own processor, which plays nothing, so no track is
        // prepared in the middle of a block.
        const std::array jobs {
            startJob (200, [&] (auto& random) { tracks[0].playBlock (random); }),
            startJob (200, [&] (auto& random) { tracks[1].playBlock (random); }),
            startJob (200, [&] (auto& random) { tracks[2].playBlock (random); }),
            startJob (5000, [&] (auto& random) { moveAnyParameter (any (random), random); }),
            startJob (100, [&] (auto& random) { loadState (any (random), saveState (any (random))); }),
            startJob (2, [&] (auto&) { prepare (processor); }),
        };

        const auto isBusy = [] (const auto& job)
        { return job.wait_for (std::chrono::seconds (0)) != std::future_status::ready; };

        do
            task();
        while (std::ranges::any_of (jobs, isBusy));
    }

    void reopenEditor (size_t track)
    {
        auto& editor = editors[track];
        // Closing comes first. Otherwise createEditorIfNeeded() would return the editor that is
        // still open, and reset() would then delete the very one it had just stored.
        editor = nullptr;
        editor.reset (tracks[track].processor.createEditorIfNeeded());
        editor->setVisible (true);
    }

    void stepTimers()
    {
        // The clock reaches only GuiTimers, so the processors' own timers are called by hand
        // below.
        clock.advance (50);

        for (auto& track : tracks)
            for (const auto timer :
                 { PluginProcessor::changeWatcherTimer, PluginProcessor::fadeDownTimer, PluginProcessor::fadeUpTimer })
                track.processor.timerCallback (timer);
    }

    // Members are destroyed in reverse: the editors go while their processors still exist, and the
    // clock outlives both.
    SteppedClock clock;
    std::array<Track, 3> tracks { Track (documents.get()), Track (documents.get()), Track (documents.get()) };
    std::array<std::unique_ptr<juce::AudioProcessorEditor, CloseEditor>, 3> editors;
};

TEST_F (BusyProject, PlaysWhileItIsAutomatedSavedLoadedAndLookedAt)
{
    // JUCE forks to ask for the desktop's scale, and a sanitized child can hang if other threads were allocating.
    juce::Desktop::getInstance().getDisplays();

    for (size_t track = 0; track < tracks.size(); ++track)
    {
        // Runs at least once, so the snapshots below find an open editor. Editors of earlier
        // tracks stay open meanwhile.
        whileTheHostIsBusy ([&] { reopenEditor (track); });
        whileTheHostIsBusy ([&] { stepTimers(); });
        whileTheHostIsBusy (deliverPendingMessages);
        whileTheHostIsBusy ([&] { editors[track]->createComponentSnapshot (editors[track]->getLocalBounds()); });
    }
}
} // namespace
