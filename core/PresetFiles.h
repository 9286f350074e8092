#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// A preset is a file with one binary state. Every instance of every host shares the folder, so a change is made under
// the PresetsFolderLock, to the file as it is at that moment, and only if it alters the file. A tidy folder is only
// read. None of this may run on the audio thread.

using PresetList = juce::Array<juce::File>;

juce::String getPresetName (const juce::File&);
bool isDefaultPreset (const juce::File&);

/** In the file system's order. Deletes the hidden temporary files that interrupted writes have left. */
PresetList findPresetFiles (const juce::File& presetsFolder);

/** If the list has no Default preset, writes the processor's state as that and appends it. */
PresetList ensureDefaultPreset (PresetList, const juce::File& presetsFolder, juce::AudioProcessor&);

PresetList moveDefaultPresetFirst (PresetList);

/** By name, ignoring case. The first entry stays where it is. */
PresetList sortPresetFiles (PresetList);

/** Brings the list position up to date in each file that stores one. */
PresetList writePresetIndices (PresetList);

/** Stores each file's name in it, so that a preset renamed from outside knows its new name. */
PresetList writePresetNames (PresetList);

/** The file's bytes. Empty if it cannot be read, or if the index is outside the list. */
juce::MemoryBlock loadPresetData (const PresetList&, int index);
juce::MemoryBlock loadPresetData (const juce::File&);

/** The state as a preset file holds it. Where the instance's preset lies is for the instance's state alone: a file
    that is handed on tells nothing of the folders that it was saved in, nor of whose they were. */
juce::MemoryBlock withoutPresetPath (const juce::MemoryBlock& state);

/** Saves a state, in the presets folder or elsewhere. On failure the old file is left as it was. */
[[nodiscard]] bool savePresetData (const juce::File& presetsFolder, const juce::File&, const juce::MemoryBlock& state);

/** Edits the state of the file at a list position, and returns whether that changed it. It may be called twice. */
using PresetEdit = std::function<bool (juce::XmlElement& state, int index)>;

/** Applies the edit to every file of the list that holds a state. A file that it changes is written without the path
    that an earlier version stored in it. */
void editPresetFiles (const PresetList&, const PresetEdit&);

/** Tells whether a folder may have gained, lost or renamed a file since it was last looked at, from the time of its
    last change alone. That time is kept to the second on some systems and to two on others, so a change is only sure
    to show once the folder has been still for longer than that; until then it counts as changed. */
class FolderWatch
{
public:
    /** Before the folder is listed, so that a change made while it is listed, or later, counts as one. */
    void look (const juce::File& folder);
    bool hasChanged (const juce::File& folder) const;

    static constexpr juce::int64 stillMs = 3000;

private:
    juce::Time changed;
    bool isSure = false;
};
