#include "benchmarks/Yardstick.h"
#include "gui/controls/Artwork.h"
#include "gui/controls/FrameStore.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/PlayingHost.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#if JUCE_LINUX
#include <unistd.h>
#endif

#if defined(__GLIBC__)
#include <malloc.h>
#endif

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

constexpr auto megabyte = double (1 << 20);

/** What the process holds in memory, in megabytes, where the system tells. */
double residentMegabytes()
{
#if JUCE_LINUX
    // The second field counts the resident pages.
    const auto fields = juce::StringArray::fromTokens (juce::File ("/proc/self/statm").loadFileAsString(), false);
    return fields.size() > 1 ? double (fields[1].getLargeIntValue() * sysconf (_SC_PAGESIZE)) / megabyte : 0.0;
#else
    return 0.0;
#endif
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

/** Draws an editor with every parameter at each end of its range and in the middle, and then with the tape in under
    each formula, and so every strip that it shows: the reels of both formulas, each key and lamp lit and dark, every
    panel open and closed. Its processor must be playing, for the lamps and the backlights that follow the transport.
    It is left with the reels turning.
*/
void drawEveryStrip (juce::AudioProcessorEditor& editor, PluginProcessor& processor, float scale)
{
    const auto draw = [&]
    {
        // Long enough for the fades between formulas and the panels' transitions.
        runMessageLoop (400);
        benchmark::DoNotOptimize (editor.createComponentSnapshot (editor.getLocalBounds(), true, scale));
    };

    for (const auto value : { 0.0f, 0.5f, 1.0f })
    {
        for (auto* parameter : processor.getParameters())
            parameter->setValueNotifyingHost (value);

        draw();
    }

    // Above, the tape is in only where every switch is at 0, and so with the first formula.
    setPlain (processor, Param::bypass, 0.0f);
    setPlain (processor, Param::tape, 0.0f);

    for (const auto formula : { 0.0f, 1.0f })
    {
        setPlain (processor, Param::formula, formula);
        draw();
    }
}

/** Editors on the screen of a playing desk, each with a processor of its own, opened one after another. */
class Desk
{
public:
    struct Opening
    {
        float scale;
        float movedTo = 0.0f; // the scale of the display to which it is moved, if it is
        float drawnAt = 0.0f; // the scale at which it is drawn first, if not its own
        int width = 0;        // of its window, if not the default; if too wide, the largest that its corner allows
        int resizedTo = 0;    // the width to which its corner is dragged while it plays, if it is
        bool deckOpen = true; // the layout
        bool lowerBarOpen = false;
    };

    explicit Desk (const std::vector<Opening>& openings)
    {
        for (const auto& opening : openings)
        {
            auto& instance = *instances.emplace_back (std::make_unique<Instance>());
            auto& processor = instance.processor;
            setPlain (processor, Param::ips, 1.0f);
            processor.setExtraSetting (encodeSwitch (opening.deckOpen), SettingKey::deckOpen);
            processor.setExtraSetting (encodeSwitch (opening.lowerBarOpen), SettingKey::lowerBarOpen);

            // The height follows the width and the layout.
            if (opening.width > 0)
            {
                processor.setExtraSetting (opening.width, SettingKey::windowWidth);
                processor.setExtraSetting (1, SettingKey::windowHeight);
            }

            hosts.push_back (std::make_unique<PlayingHost> (processor, true));

            auto& editor =
                editors.emplace_back (instance.open (opening.drawnAt > 0.0f ? opening.drawnAt : opening.scale));
            editor->setScaleFactor (opening.scale);
            editor->addToDesktop (0);
            editor->setVisible (true);
            scales.push_back (opening.scale);

            // Each one is drawn for a while before the next comes.
            runMessageLoop (1000);
        }

        runMessageLoop (2000);

        for (size_t i = 0; i < openings.size(); ++i)
            if (openings[i].movedTo > 0.0f)
            {
                // A window of the new display, for a window keeps its size in pixels when its content is scaled.
                editors[i]->removeFromDesktop();
                editors[i]->setScaleFactor (scales[i] = openings[i].movedTo);
                editors[i]->addToDesktop (0);
            }

        for (size_t i = 0; i < openings.size(); ++i)
            if (openings[i].resizedTo > 0)
                dragCorner (*editors[i], openings[i].resizedTo);

        runMessageLoop (movedMs);
    }

    /** The message thread's share of a core, over some seconds. */
    double measure (int seconds) const
    {
        double busy = 0.0, elapsed = 0.0;

        for (int i = 0; i < seconds; ++i)
            busy += secondsFor ([&] { return elapsed += runMessageLoop (1000); });

        return busy / elapsed;
    }

    /** Closes an editor, and lets the others be drawn for some seconds. */
    void close (size_t editor, int milliseconds)
    {
        editors[editor].reset();
        runMessageLoop (milliseconds);
    }

    /** Draws every strip of every editor in turn, while all of them stay on the screen. */
    void drawEverything()
    {
        for (size_t i = 0; i < editors.size(); ++i)
            drawEveryStrip (*editors[i], instances[i]->processor, scales[i]);
    }

    /** In steps, as a hand drags it, each drawn. */
    static void dragCorner (juce::AudioProcessorEditor& editor, int width)
    {
        constexpr int steps = 12, stepMs = 80;
        const auto from = editor.getBounds();

        for (int step = 1; step <= steps; ++step)
        {
            const auto stepWidth = from.getWidth() + (width - from.getWidth()) * step / steps;
            const auto size = from.withSize (stepWidth, stepWidth * from.getHeight() / from.getWidth());
            editor.getConstrainer()->setBoundsForComponent (&editor, size, false, false, true, true);
            runMessageLoop (stepMs);
        }
    }

    /** How long after a move it is measured. */
    static constexpr int movedMs = 3000;

private:
    std::vector<std::unique_ptr<Instance>> instances;
    std::vector<std::unique_ptr<PlayingHost>> hosts; // before the editors, which go first
    std::vector<Editor> editors;
    std::vector<float> scales;
};

/** What the frames kept for the editors of a desk take once every strip has been drawn. A strip takes room for all its
    frames as soon as it is kept, so this is also what they take once every frame has been drawn.
*/
void framesKept (benchmark::State& state, const std::vector<Desk::Opening>& openings)
{
    Desk desk (openings);

    for ([[maybe_unused]] auto round : state)
        desk.drawEverything();

    state.counters["MB kept"] = double (FrameStore::getShared()->getBytes()) / megabyte;
    state.counters["MB budget"] = double (FrameStore::getShared()->getBudget()) / megabyte;
}

constexpr int measuredSeconds = 4;

/** The message thread's share of a core, with editors at several scales on the screen and the reels at their faster
    speed, and what the frames kept for them take.
*/
void desk (benchmark::State& state, const std::vector<Desk::Opening>& openings)
{
    for ([[maybe_unused]] auto round : state)
    {
        const Desk playing (openings);
        state.counters["% of a core"] = 100.0 * playing.measure (measuredSeconds);
        state.counters["MB kept"] = double (FrameStore::getShared()->getBytes()) / megabyte;
        state.counters["MB resident"] = residentMegabytes();
    }
}

/** What the frames kept and the process give back when all but the first editor of a desk close, 3 s later, and how
    long the allocator takes to give it back.
*/
void closing (benchmark::State& state, const std::vector<Desk::Opening>& openings)
{
    const auto store = FrameStore::getShared();
    double givingBackMs = 0.0;

    store->setMemoryReturn (
        [&givingBackMs]
        {
            const auto began = juce::Time::getMillisecondCounterHiRes();
#if defined(__GLIBC__)
            malloc_trim (0);
#endif
            givingBackMs += juce::Time::getMillisecondCounterHiRes() - began;
        });

    for ([[maybe_unused]] auto round : state)
    {
        Desk playing (openings);
        const auto kept = double (store->getBytes()) / megabyte;
        const auto resident = residentMegabytes();
        givingBackMs = 0.0;

        for (auto editor = openings.size() - 1; editor > 0; --editor)
            playing.close (editor, 0);

        runMessageLoop (Desk::movedMs);
        state.counters["MB let go"] = kept - double (store->getBytes()) / megabyte;
        state.counters["MB given back"] = resident - residentMegabytes();
        state.counters["MB resident"] = residentMegabytes();
        state.counters["ms giving back"] = givingBackMs;
    }

    store->setMemoryReturn ({});
}

/** The cost of one desk as a multiple of another's, both measured in this run, in turns: each round measures first the
    one that the round before measured last.
*/
void deskAgainst (benchmark::State& state, const std::vector<Desk::Opening>& measured,
                  const std::vector<Desk::Opening>& reference, double target)
{
    double measuredShare = 0.0, referenceShare = 0.0;
    auto referenceFirst = true;

    for ([[maybe_unused]] auto round : state)
    {
        for (const auto isReference : { referenceFirst, ! referenceFirst })
            (isReference ? referenceShare : measuredShare) +=
                Desk (isReference ? reference : measured).measure (measuredSeconds);

        referenceFirst = ! referenceFirst;
    }

    const auto rounds = double (state.iterations());
    state.counters["% of a core"] = 100.0 * measuredShare / rounds;
    state.counters["reference %"] = 100.0 * referenceShare / rounds;
    state.counters["x reference"] = measuredShare / referenceShare;
    state.counters["target"] = target;
}

void fiveRounds (benchmark::internal::Benchmark* benchmark)
{
    benchmark->Iterations (5)->Unit (benchmark::kMillisecond);
}

void oneDesk (benchmark::internal::Benchmark* benchmark)
{
    benchmark->Iterations (1)->Unit (benchmark::kSecond);
}
} // namespace

BENCHMARK (firstEditor)->Name ("Editor/open first")->UseManualTime()->Apply (fiveRounds);
BENCHMARK (secondEditor)->Name ("Editor/open second")->UseManualTime()->Apply (fiveRounds);
BENCHMARK_CAPTURE (messageThread, playing, true, 1.0f, 10.0)->Name ("Editor/playing")->Apply (fiveRounds);
BENCHMARK_CAPTURE (messageThread, playing2x, true, 2.0f, 0.0)->Name ("Editor/playing, 2x")->Apply (fiveRounds);
BENCHMARK_CAPTURE (messageThread, stopped, false, 1.0f, 5.0)->Name ("Editor/stopped")->Apply (fiveRounds);
BENCHMARK_CAPTURE (framesKept, one, { { 1.0f } })->Name ("Editor/frames kept, 1 editor")->Iterations (1);
BENCHMARK_CAPTURE (framesKept, four, { { 1.0f }, { 1.0f }, { 1.0f }, { 1.0f } })
    ->Name ("Editor/frames kept, 4 editors")
    ->Iterations (1);
BENCHMARK_CAPTURE (framesKept, one2x, { { 2.0f } })->Name ("Editor/frames kept, 1 editor, 2x")->Iterations (1);
BENCHMARK_CAPTURE (framesKept, four2x, { { 2.0f }, { 2.0f }, { 2.0f }, { 2.0f } })
    ->Name ("Editor/frames kept, 4 editors, 2x")
    ->Iterations (1);
BENCHMARK_CAPTURE (framesKept, fourScales, { { 1.0f }, { 1.25f }, { 1.5f }, { 2.0f } })
    ->Name ("Editor/frames kept, 1x, 1.25x, 1.5x and 2x")
    ->Iterations (1);

BENCHMARK_CAPTURE (desk, one, { { 1.0f } })->Name ("Editor/desk, 1x")->Apply (oneDesk);
BENCHMARK_CAPTURE (desk, one2x, { { 2.0f } })->Name ("Editor/desk, 2x")->Apply (oneDesk);
BENCHMARK_CAPTURE (desk, twice2x, { { 2.0f }, { 2.0f } })->Name ("Editor/desk, 2x and 2x")->Apply (oneDesk);
BENCHMARK_CAPTURE (desk, oneAnd2x, { { 1.0f }, { 2.0f } })->Name ("Editor/desk, 1x and 2x")->Apply (oneDesk);
BENCHMARK_CAPTURE (desk, fourScales, { { 1.0f }, { 1.25f }, { 1.5f }, { 2.0f } })
    ->Name ("Editor/desk, 1x, 1.25x, 1.5x and 2x")
    ->Apply (oneDesk);
BENCHMARK_CAPTURE (closing, twoX, { { 1.0f }, { 2.0f } })
    ->Name ("Editor/desk, 1x and 2x, the 2x closed")
    ->Apply (oneDesk);
BENCHMARK_CAPTURE (closing, fourScales, { { 1.0f }, { 1.25f }, { 1.5f }, { 2.0f } })
    ->Name ("Editor/desk, 1x, 1.25x, 1.5x and 2x, all but 1x closed")
    ->Apply (oneDesk);
BENCHMARK_CAPTURE (deskAgainst, order, { { 2.0f }, { 1.0f } }, { { 1.0f }, { 2.0f } }, 1.1)
    ->Name ("Editor/desk, 2x then 1x, against 1x then 2x")
    ->Iterations (4)
    ->Unit (benchmark::kSecond);
BENCHMARK_CAPTURE (deskAgainst, fourScales, { { 1.0f }, { 1.25f }, { 1.5f }, { 2.0f } }, { { 1.0f } }, 6.0)
    ->Name ("Editor/desk, 1x, 1.25x, 1.5x and 2x, against 1x")
    ->Iterations (4)
    ->Unit (benchmark::kSecond);
BENCHMARK_CAPTURE (deskAgainst, movedTo2x, { { 1.0f, 2.0f } }, { { 2.0f } }, 1.1)
    ->Name ("Editor/desk, moved from 1x to 2x, against opened at 2x")
    ->Iterations (4)
    ->Unit (benchmark::kSecond);
BENCHMARK_CAPTURE (deskAgainst, movedTo1x, { { 2.0f, 1.0f } }, { { 1.0f } }, 1.1)
    ->Name ("Editor/desk, moved from 2x to 1x, against opened at 1x")
    ->Iterations (4)
    ->Unit (benchmark::kSecond);

namespace
{
/** One playing editor at the scales and sizes of users' displays: opened there, or drawn at 100 % first, as a window
    is before the host tells it the display's scale.
*/
[[maybe_unused]] const auto aloneRows = []
{
    struct Row
    {
        std::string name;
        Desk::Opening opening;
    };

    std::vector<Row> rows;

    for (const auto scale : { 1.0f, 1.5f, 2.0f, 3.0f })
        for (const auto width : { 0, 1000 })
            for (const auto drawnAt : { 0.0f, 1.0f })
            {
                if (juce::exactlyEqual (scale, drawnAt))
                    continue;

                auto name = "Editor/alone, " + std::to_string (juce::roundToInt (scale * 100.0f)) + " %";

                if (width > 0)
                    name += ", " + std::to_string (width) + " px wide";

                if (drawnAt > 0.0f)
                    name += ", drawn at 100 % first";

                rows.push_back ({ name, { .scale = scale, .drawnAt = drawnAt, .width = width } });
            }

    rows.push_back ({ "Editor/alone, 200 %, resized from the largest to the default while playing",
                      { .scale = 2.0f, .width = 1 << 16, .resizedTo = 784 } });

    for (const auto& [what, deckOpen, lowerBarOpen] :
         { std::tuple { "deck closed", false, false }, std::tuple { "lower bar open", true, true },
           std::tuple { "deck closed, lower bar open", false, true } })
        rows.push_back ({ std::string ("Editor/alone, 200 %, ") + what,
                          { .scale = 2.0f, .deckOpen = deckOpen, .lowerBarOpen = lowerBarOpen } });

    for (const auto& [name, opening] : rows)
        benchmark::RegisterBenchmark (name.c_str(), desk, std::vector { opening })->Apply (oneDesk);

    return rows.size();
}();
} // namespace
