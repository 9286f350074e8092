#include "benchmarks/Yardstick.h"
#include "core/PresetFiles.h"
#include "gui/panels/PresetManagerGui.h"
#include "tests/support/ProcessorFixture.h"

#include <algorithm>
#include <vector>

namespace
{
/** An instance with its editor open, on a machine whose presets folder has been left alone for a while. */
struct OpenInstance
{
    explicit OpenInstance (int numPresets)
    {
        const auto& folder = processor.presetsFolder;

        for (int number = 1; number < numPresets; ++number)
            saved &= savePresetData (folder, folder.getChildFile ("Preset " + juce::String (number) + presetExtension),
                                     saveState (processor));

        // As every instance leaves it.
        writePresetNames (writePresetIndices (sortPresetFiles (moveDefaultPresetFirst (findPresetFiles (folder)))));
        folder.setLastModificationTime (juce::Time (2001, 0, 1, 0, 0));
        editor.reset (processor.createEditor());
        bar = findBar (*editor);
    }

    static PresetManagerGui* findBar (juce::Component& parent)
    {
        for (auto* child : parent.getChildren())
            if (auto* found = dynamic_cast<PresetManagerGui*> (child); found != nullptr)
                return found;

        return nullptr;
    }

    /** What the compare switch does to the processor, and what the open bar then does on its next poll. */
    double switchCompareSlot()
    {
        const auto began = threadSeconds();
        processor.compareSlot = 1 - processor.compareSlot;
        auto& idle = processor.compareSlot == 0 ? processor.compareStateB : processor.compareStateA;
        const auto& live = processor.compareSlot == 0 ? processor.compareStateA : processor.compareStateB;
        processor.getStateInformation (idle);
        processor.setStateInformation (live.getData(), int (live.getSize()));
        bar->followState();
        return threadSeconds() - began;
    }

    TemporaryFolder documents;
    PluginProcessor processor { documents.get() };
    bool saved = true;
    std::unique_ptr<juce::AudioProcessorEditor> editor;
    PresetManagerGui* bar = nullptr;
};

double median (std::vector<double> values)
{
    std::ranges::sort (values);
    return values[values.size() / 2];
}

/** The message thread's cost of a compare switch with an editor open, with 500 presets on the machine and with 3, taken
    in turn. It should not grow with the folder while the folder stays as it is. Right after a save the folder's time
    cannot yet tell whether it has changed again, and the folder is listed. */
void compareSwitch (benchmark::State& state)
{
    OpenInstance few (3), many (500), justSaved (500);
    std::vector<double> withFew, withMany, afterSaving;

    if (few.bar == nullptr || many.bar == nullptr || ! many.saved || ! justSaved.saved)
        state.SkipWithError ("found no preset bar, or could not save the presets");

    for ([[maybe_unused]] auto round : state)
    {
        withFew.push_back (few.switchCompareSlot());
        withMany.push_back (many.switchCompareSlot());
        state.SetIterationTime (withMany.back());

        justSaved.processor.presetsFolder.setLastModificationTime (juce::Time::getCurrentTime());
        afterSaving.push_back (justSaved.switchCompareSlot());
    }

    state.counters["ms, 3 presets"] = 1000.0 * median (withFew);
    state.counters["ms, 500 presets"] = 1000.0 * median (withMany);
    state.counters["500 / 3"] = median (withMany) / median (withFew);
    state.counters["ms, 500 presets, just saved"] = 1000.0 * median (afterSaving);
}
} // namespace

BENCHMARK (compareSwitch)->UseManualTime()->Unit (benchmark::kMillisecond);
