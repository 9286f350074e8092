#include "benchmarks/Yardstick.h"
#include "gui/controls/Artwork.h"
#include "gui/controls/FrameStore.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/PlayingHost.h"

#include <algorithm>
#include <vector>

namespace
{
using Editor = std::unique_ptr<juce::AudioProcessorEditor>;

struct Instance
{
    /** Opens an editor at its default size, as far as its first complete picture on a display of that scale. */
    Editor open (float scale = 1.0f)
    {
        Editor editor (processor.createEditor());
        benchmark::DoNotOptimize (editor->createComponentSnapshot (editor->getLocalBounds(), true, scale));
        return editor;
    }

    TemporaryFolder documents;
    PluginProcessor processor { documents.get() };
};

/** How long the work takes. Whatever it returns is released afterwards, off the clock. */
template <typename Work>
double secondsFor (Work&& work)
{
    const auto began = threadSeconds();
    [[maybe_unused]] const auto result = work();
    return threadSeconds() - began;
}

std::vector<juce::Image> decodeAllPictures()
{
    std::vector<juce::Image> images;

    for (const auto& entry : Artwork::getCatalogue())
        images.push_back (Artwork::decode (entry.picture));

    return images;
}

/** Reports the time that opening takes, as a multiple of the time that decoding the pictures takes alone. */
void measureOpening (benchmark::State& state, double target)
{
    Instance instance;
    std::vector<double> ratios;

    for ([[maybe_unused]] auto round : state)
    {
        juce::ImageCache::releaseUnusedImages();

        const auto decoding = secondsFor (decodeAllPictures);
        const auto opening = secondsFor ([&] { return instance.open(); });

        state.SetIterationTime (opening);
        ratios.push_back (opening / decoding);
    }

    std::ranges::sort (ratios);
    state.counters["x decoding"] = ratios[ratios.size() / 2];
    state.counters["target"] = target;
}

void firstEditor (benchmark::State& state)
{
    measureOpening (state, 1.2);
}

void secondEditor (benchmark::State& state)
{
    Instance other;
    const auto first = other.open();
    measureOpening (state, 0.1);
}

/** Returns the time that has really passed, in seconds. */
double runMessageLoop (int milliseconds)
{
    const auto began = juce::Time::getMillisecondCounterHiRes();
    auto due = false;
    juce::Timer::callAfterDelay (milliseconds, [&due] { due = true; });

    while (! due)
        juce::detail::dispatchNextMessageOnSystemQueue (false);

    return (juce::Time::getMillisecondCounterHiRes() - began) / 1000.0;
}

/** The message thread's share of a core, with an editor on the screen and the reels at their faster speed.

    @param scale  of the display, as a host tells it to the editor
*/
void messageThread (benchmark::State& state, bool playing, float scale, double targetPercent)
{
    Instance instance;
    setPlain (instance.processor, Param::ips, 1.0f);

    const PlayingHost host (instance.processor, playing);
    const auto editor = instance.open();
    editor->setScaleFactor (scale);
    editor->addToDesktop (0);
    editor->setVisible (true);
    runMessageLoop (2000);

    double busy = 0.0, elapsed = 0.0;

    for ([[maybe_unused]] auto round : state)
        busy += secondsFor ([&] { return elapsed += runMessageLoop (1000); });

    state.counters["% of a core"] = 100.0 * busy / elapsed;

    if (targetPercent > 0.0)
        state.counters["target"] = targetPercent;
}

/** Draws an editor with every parameter at each end of its range and in the middle, and so every strip that it shows:
    the reels of both formulas, each key and lamp lit and dark, every panel open and closed.
*/
void drawEveryStrip (juce::AudioProcessorEditor& editor, PluginProcessor& processor, float scale)
{
    for (const auto value : { 0.0f, 0.5f, 1.0f })
    {
        for (auto* parameter : processor.getParameters())
            parameter->setValueNotifyingHost (value);

        // Long enough for the fades between formulas and the panels' transitions.
        runMessageLoop (400);
        benchmark::DoNotOptimize (editor.createComponentSnapshot (editor.getLocalBounds(), true, scale));
    }
}

/** What the frames kept for the open editors take once every strip has been drawn. A strip takes room for all its
    frames as soon as it is kept, so this is also what they take once every frame has been drawn.
*/
void framesKept (benchmark::State& state, int editorCount, float scale)
{
    std::vector<std::unique_ptr<Instance>> instances;
    std::vector<Editor> editors;
    instances.reserve (size_t (editorCount));
    editors.reserve (size_t (editorCount));

    for (int i = 0; i < editorCount; ++i)
        editors.push_back (instances.emplace_back (std::make_unique<Instance>())->open (scale));

    for ([[maybe_unused]] auto round : state)
        for (size_t i = 0; i < editors.size(); ++i)
            drawEveryStrip (*editors[i], instances[i]->processor, scale);

    constexpr auto megabyte = double (1 << 20);
    state.counters["MB kept"] = double (FrameStore::getShared()->getBytes()) / megabyte;
    state.counters["MB budget"] = double (FrameStore::defaultBudgetBytes) / megabyte;
}

void fiveRounds (benchmark::internal::Benchmark* benchmark)
{
    benchmark->Iterations (5)->Unit (benchmark::kMillisecond);
}
} // namespace

BENCHMARK (firstEditor)->Name ("Editor/open first")->UseManualTime()->Apply (fiveRounds);
BENCHMARK (secondEditor)->Name ("Editor/open second")->UseManualTime()->Apply (fiveRounds);
BENCHMARK_CAPTURE (messageThread, playing, true, 1.0f, 10.0)->Name ("Editor/playing")->Apply (fiveRounds);
BENCHMARK_CAPTURE (messageThread, playing2x, true, 2.0f, 0.0)->Name ("Editor/playing, 2x")->Apply (fiveRounds);
BENCHMARK_CAPTURE (messageThread, stopped, false, 1.0f, 5.0)->Name ("Editor/stopped")->Apply (fiveRounds);
BENCHMARK_CAPTURE (framesKept, one, 1, 1.0f)->Name ("Editor/frames kept, 1 editor")->Iterations (1);
BENCHMARK_CAPTURE (framesKept, four, 4, 1.0f)->Name ("Editor/frames kept, 4 editors")->Iterations (1);
BENCHMARK_CAPTURE (framesKept, one2x, 1, 2.0f)->Name ("Editor/frames kept, 1 editor, 2x")->Iterations (1);
BENCHMARK_CAPTURE (framesKept, four2x, 4, 2.0f)->Name ("Editor/frames kept, 4 editors, 2x")->Iterations (1);
