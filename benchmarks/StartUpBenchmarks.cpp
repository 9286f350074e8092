/*
 * Measures how long one processor takes to be constructed, prepared and given its first timer
 * callback over a folder with a chosen number of presets. An untimed instance runs first, so that
 * whatever a first start writes is there before the timed loop. The counter then tells how many
 * preset files were written while the loop ran.
 */
#include "core/PresetFiles.h"
#include "tests/support/ProcessorFixture.h"

#include <benchmark/benchmark.h>

namespace
{
void startAnInstance (const juce::File& documents)
{
    PluginProcessor processor (documents);
    prepare (processor);
    processor.timerCallback (PluginProcessor::requestTimer);
}

/** What a host pays for each track when it opens a project, by the number of presets on the machine. */
void constructAndPrepare (benchmark::State& state)
{
    const TemporaryFolder documents;
    PluginProcessor author (documents.get());
    const auto& folder = author.presetsFolder;
    author.setExtraSetting (0, SettingKey::presetIndex);

    // Counting starts at 1, so an argument of 500 saves 499 files here and an argument of 1 saves
    // none.
    for (int number = 1; number < state.range (0); ++number)
        if (! savePresetData (folder, folder.getChildFile (juce::String (number) + presetExtension),
                              saveState (author)))
            state.SkipWithError ("could not save a preset");

    startAnInstance (documents.get());

    // A file that no longer carries this time after the loop was written during it.
    const juce::Time longAgo (2001, 0, 1, 0, 0);

    for (const auto& file : findPresetFiles (folder))
        file.setLastModificationTime (longAgo);

    for ([[maybe_unused]] const auto iteration : state)
        startAnInstance (documents.get());

    state.counters["files written"] = double (std::ranges::count_if (
        findPresetFiles (folder), [&] (const auto& file) { return file.getLastModificationTime() != longAgo; }));
}
} // namespace

BENCHMARK (constructAndPrepare)->ArgName ("presets")->Arg (1)->Arg (500)->Unit (benchmark::kMillisecond);
