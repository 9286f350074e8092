#include "benchmarks/Yardstick.h"
#include "gui/controls/Artwork.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/PlayingHost.h"

#include <algorithm>
#include <vector>

namespace
{
using Editor = std::unique_ptr<juce::AudioProcessorEditor>;

struct Instance
{
    /** Opens an editor at its default size, as far as its first complete picture. */
    Editor open()
    {
        Editor editor (processor.createEditor());
        benchmark::DoNotOptimize (editor->createComponentSnapshot (editor->getLocalBounds()));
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

/** The message thread's share of a core, with an editor on the screen and the reels at their faster speed. */
void messageThread (benchmark::State& state, bool playing, double targetPercent)
{
    Instance instance;
    setPlain (instance.processor, Param::ips, 1.0f);

    const PlayingHost host (instance.processor, playing);
    const auto editor = instance.open();
    editor->addToDesktop (0);
    editor->setVisible (true);
    runMessageLoop (2000);

    double busy = 0.0, elapsed = 0.0;

    for ([[maybe_unused]] auto round : state)
        busy += secondsFor ([&] { return elapsed += runMessageLoop (1000); });

    state.counters["% of a core"] = 100.0 * busy / elapsed;
    state.counters["target"] = targetPercent;
}

void fiveRounds (benchmark::internal::Benchmark* benchmark)
{
    benchmark->Iterations (5)->Unit (benchmark::kMillisecond);
}
} // namespace

BENCHMARK (firstEditor)->Name ("Editor/open first")->UseManualTime()->Apply (fiveRounds);
BENCHMARK (secondEditor)->Name ("Editor/open second")->UseManualTime()->Apply (fiveRounds);
BENCHMARK_CAPTURE (messageThread, playing, true, 15.0)->Name ("Editor/playing")->Apply (fiveRounds);
BENCHMARK_CAPTURE (messageThread, stopped, false, 5.0)->Name ("Editor/stopped")->Apply (fiveRounds);
