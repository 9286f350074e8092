// busy_host DOCUMENTS NUMBER ROUNDS: one of several processes that crowd into the same presets folder.
// It prints what it finds lost, and then "done".

#include "core/PresetFiles.h"
#include "tests/core/StateBytes.h"
#include "tests/support/ProcessorFixture.h"

#include <iostream>

int main (int, char** argv)
{
    const juce::ScopedJuceInitialiser_GUI messageThread;
    const juce::File documents (argv[1]);
    const auto name = "host " + juce::String (argv[2]);

    for (int round = 1; round <= juce::String (argv[3]).getIntValue(); ++round)
    {
        PluginProcessor processor (documents);
        const auto& folder = processor.presetsFolder;
        const auto own = folder.getChildFile (name + presetExtension);

        const auto lastSave = child ("EXTRA", "round", std::to_string (round - 1));

        if (round > 1 && xmlOf (bytesOf (own)).find (lastSave) == std::string::npos)
            std::cout << "the save before round " << round << " was undone\n";

        if (int (processor.getDefaultSetting (name)) != round - 1)
            std::cout << "the setting before round " << round << " was undone\n";

        processor.setExtraSetting (round, "round");
        processor.setExtraSetting (0, SettingKey::presetIndex);
        processor.setDefaultSetting (round, name);

        // The new preset sorts before the hosts' own, so that everyone's housekeeping has to renumber those.
        for (const auto& file : { own, folder.getChildFile (juce::String (round) + " by " + name + presetExtension) })
            if (! savePresetData (folder, file, saveState (processor)))
                std::cout << "could not save " << file.getFileName() << '\n';
    }

    std::cout << "done\n";
}
