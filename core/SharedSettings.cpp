/*
 * Reads a shared setting from one preset, and writes one to the Default preset or across the whole
 * folder. Both setters hand store() to editPresetFiles() as the edit, so its return value decides
 * whether a file is rewritten. They differ in when a missing setting may be added.
 */
#include "core/SharedSettings.h"

#include "core/BinaryState.h"
#include "core/PresetFiles.h"
#include "core/SettingElements.h"

namespace
{
// Here an element's key and value go by position, and the key has to match exactly.
constexpr int keyAttribute = 0;
// appendSettingElement() sets the id before the value, which gives these positions.
constexpr int valueAttribute = 1;

// The predicate keeps a reference to the key, so it must not outlive it.
auto hasKey (const juce::String& key)
{
    return [&key] (const juce::XmlElement& element) { return element.getAttributeValue (keyAttribute) == key; };
}

template <typename Predicate>
const juce::XmlElement* findChild (const juce::XmlElement& state, Predicate&& matches)
{
    for (const auto* element : state.getChildIterator())
        if (matches (*element))
            return element;

    return nullptr;
}

// Returns whether the XML now differs. Storing the value that is already there gives false.
bool store (juce::XmlElement& state, const juce::String& key, const juce::var& value, bool mayAppend)
{
    const auto update = updateSettingElements (state, value.toString(), hasKey (key));

    if (update.found || ! mayAppend)
        return update.changed;

    appendSettingElement (state, key, value.toString());
    return true;
}
} // namespace

juce::var SharedSettings::getDefault (const juce::File& presetsFolder, const juce::String& key)
{
    const auto isWanted = [&key] (const auto& element) { return isSettingElement (element) && hasKey (key) (element); };
    // With no Default in the folder, the first file found is read instead. With no files at all,
    // index 0 is out of range and loads as an empty block.
    const auto files = moveDefaultPresetFirst (findPresetFiles (presetsFolder));

    if (const auto state = readBinaryState (loadPresetData (files, 0)))
        if (const auto* setting = findChild (*state, isWanted))
            return setting->getAttributeValue (valueAttribute);

    return absent;
}

void SharedSettings::setDefault (const juce::File& presetsFolder, const juce::String& key, const juce::var& value)
{
    const auto files = findPresetFiles (presetsFolder);

    // Without a Default preset nothing is written, and none is created here.
    if (const auto* file = std::ranges::find_if (files, isDefaultPreset); file != files.end())
        editPresetFiles ({ *file }, [&] (juce::XmlElement& state, int) { return store (state, key, value, true); });
}

void SharedSettings::setInPresets (const juce::File& presetsFolder, const juce::String& key, const juce::var& value)
{
    const auto edit = [&] (juce::XmlElement& state, int)
    {
        const auto holdsSettings = findChild (state, isSettingElement) != nullptr;
        // Looks at all children, not just settings. If a host parameter has this key, nothing may
        // be appended, and as store() updates settings only, the file stays untouched.
        const auto holdsKey = findChild (state, hasKey (key)) != nullptr;
        return store (state, key, value, holdsSettings && ! holdsKey);
    };

    editPresetFiles (findPresetFiles (presetsFolder), edit);
}
