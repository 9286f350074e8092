/*
 * Lists the presets folder and keeps each file's stored name and position in step with that list.
 * A PresetList passes by value from one step to the next: find the files, ensure a Default, move
 * it to the front, sort the rest, then write positions and names. The order counts, since sorting
 * trusts the first entry and a position is an index into the finished list. Plain reads first go
 * without the lock, while writes and deletions need it held.
 */
#include "core/PresetFiles.h"

#include "core/BinaryState.h"
#include "core/PresetsFolderLock.h"
#include "core/SettingElements.h"

namespace
{
juce::String defaultPresetFileName()
{
    return juce::String ("Default") + presetExtension;
}

PresetList listFolder (const juce::File& folder)
{
    return folder.findChildFiles (juce::File::findFiles, false, juce::String ("*") + presetExtension);
}

// The hidden temporary files keep the preset extension, so the wildcard finds them too and only
// the leading dot tells them apart.
bool isTemporary (const juce::File& file)
{
    return file.getFileName().startsWithChar ('.');
}

// A failed read and an empty file look the same to the caller: both give an empty block.
juce::MemoryBlock readWhole (const juce::File& file)
{
    juce::MemoryBlock data;
    return file.loadFileAsData (data) ? data : juce::MemoryBlock();
}

void removePresetPath (juce::XmlElement& state)
{
    for (auto* element = state.getFirstChildElement(); element != nullptr;)
    {
        // Taken before the removal, which also deletes the element and its link to the next one.
        auto* next = element->getNextElement();

        if (isSettingElement (*element) && element->compareAttribute (StateTag::id, SettingKey::presetFile, true))
            state.removeChildElement (element, true);

        element = next;
    }
}

SettingUpdate updateSetting (juce::XmlElement& state, const char* key, const juce::String& value)
{
    return updateSettingElements (
        state, value, [key] (const auto& element) { return element.compareAttribute (StateTag::id, key, true); });
}
} // namespace

juce::String getPresetName (const juce::File& file)
{
    return file.getFileNameWithoutExtension();
}

bool isDefaultPreset (const juce::File& file)
{
    return file.getFileName().equalsIgnoreCase (defaultPresetFileName());
}

PresetList findPresetFiles (const juce::File& presetsFolder)
{
    auto files = listFolder (presetsFolder);

    if (std::ranges::none_of (files, isTemporary))
        return files;

    // A temporary file may belong to a save in progress. Only one that is still there under the lock is a leftover.
    const PresetsFolderLock lock (presetsFolder);
    files = listFolder (presetsFolder);

    // Without the lock nothing is deleted, but temporary files are still dropped from the returned
    // list below.
    for (const auto& file : files)
        if (lock.isHeld() && isTemporary (file))
            file.deleteFile();

    files.removeIf (isTemporary);
    return files;
}

PresetList ensureDefaultPreset (PresetList files, const juce::File& presetsFolder, juce::AudioProcessor& processor)
{
    if (std::ranges::any_of (files, isDefaultPreset))
        return files;

    // Taken before the lock, so that other hosts do not wait while the processor writes its state.
    juce::MemoryBlock state;
    processor.getStateInformation (state);

    // Another instance may have made it, and the user saved over it, since the list was taken.
    const auto file = presetsFolder.getChildFile (defaultPresetFileName());

    if (const PresetsFolderLock lock (presetsFolder); ! file.exists())
        lock.replace (file, state);

    // Listed even if the write failed. Loading a file that is not there just gives an empty block.
    files.add (file);
    return files;
}

PresetList moveDefaultPresetFirst (PresetList files)
{
    // A swap, not a rotation: C, A, Default becomes Default, A, C. The old first entry lands where
    // Default was, so sorting has to come afterwards.
    if (auto* found = std::ranges::find_if (files, isDefaultPreset); found != files.end())
        std::iter_swap (files.begin(), found);

    return files;
}

PresetList sortPresetFiles (PresetList files)
{
    if (! files.isEmpty())
        std::sort (files.begin() + 1, files.end(),
                   [] (const auto& a, const auto& b)
                   { return getPresetName (a).compareIgnoreCase (getPresetName (b)) < 0; });

    return files;
}

// A file that stores no position does not get one: nothing is found, so `changed` stays false and
// the file is not rewritten.
PresetList writePresetIndices (PresetList files)
{
    editPresetFiles (files, [] (juce::XmlElement& state, int index)
                     { return updateSetting (state, SettingKey::presetIndex, juce::String (index)).changed; });
    return files;
}

PresetList writePresetNames (PresetList files)
{
    const auto storeName = [&files] (juce::XmlElement& state, int index)
    {
        const auto name = getPresetName (files[index]);
        const auto update = updateSetting (state, SettingKey::presetName, name);

        if (! update.found)
            appendSettingElement (state, SettingKey::presetName, name);

        // An appended name leaves `changed` false, so it has to be reported separately or the file
        // would not be written.
        return update.changed || ! update.found;
    };

    editPresetFiles (files, storeName);
    return files;
}

juce::MemoryBlock loadPresetData (const PresetList& files, int index)
{
    return juce::isPositiveAndBelow (index, files.size()) ? loadPresetData (files[index]) : juce::MemoryBlock();
}

juce::MemoryBlock loadPresetData (const juce::File& file)
{
    if (auto data = readWhole (file); ! data.isEmpty())
        return data;

    // The read can fail because the file is being replaced at this very moment. Then the writer has the lock.
    const PresetsFolderLock lock (file.getParentDirectory());
    // Read even if the wait for the lock ran out, as a late read may still succeed.
    return readWhole (file);
}

juce::MemoryBlock withoutPresetPath (const juce::MemoryBlock& state)
{
    const auto xml = readBinaryState (state);

    if (xml == nullptr)
        return state;

    removePresetPath (*xml);
    return writeBinaryState (*xml);
}

bool savePresetData (const juce::File& presetsFolder, const juce::File& file, const juce::MemoryBlock& state)
{
    return PresetsFolderLock (presetsFolder).replace (file, state);
}

// Each file is edited twice at most: a trial without the lock, whose result is thrown away, and a
// second run under it that is written. The edit must not take the lock itself, since it is not
// re-entrant.
void editPresetFiles (const PresetList& files, const PresetEdit& edit)
{
    const auto edited = [&] (int index)
    {
        auto state = readBinaryState (readWhole (files[index]));

        // Null means there is nothing to write. As the path is removed only after this test, a
        // stored path alone never causes a rewrite.
        if (state == nullptr || ! edit (*state, index))
            return std::unique_ptr<juce::XmlElement>();

        // What an earlier version wrote of where the preset was saved goes with the first rewrite.
        removePresetPath (*state);
        return state;
    };

    for (int index = 0; index < files.size(); ++index)
    {
        if (edited (index) == nullptr)
            continue;

        const PresetsFolderLock lock (files[index].getParentDirectory());

        // Gives up on the remaining files too. With a wait of 3 seconds for each, 100 files could
        // block the caller for 5 minutes.
        if (! lock.isHeld())
            return;

        // Start again from the file, which someone may have saved over while we waited.
        if (const auto state = edited (index))
            lock.replace (files[index], writeBinaryState (*state));
    }
}

//======================================================================================================================
void FolderWatch::look (const juce::File& folder)
{
    changed = folder.getLastModificationTime();
    // A folder changed 2000 ms ago is not sure yet, one changed 3001 ms ago is. A time in the
    // future gives a negative age and stays unsure.
    isSure = (juce::Time::getCurrentTime() - changed).inMilliseconds() > stillMs;
}

bool FolderWatch::hasChanged (const juce::File& folder) const
{
    // Any difference counts, not just a later time, so a clock that was set back does not hide a
    // change.
    return ! isSure || folder.getLastModificationTime() != changed;
}
