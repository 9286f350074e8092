#include "gui/panels/PresetManagerGui.h"

#include "core/BinaryState.h"
#include "core/PluginProcessor.h"

namespace
{
constexpr int buttonReleaseMs = 100;
constexpr int redDotRefreshMs = 500;

// Long enough for the parameter changes of a load to have passed, so that they do not count as edits.
constexpr int watcherDelayMs = 1000;

constexpr int listWidth = 250; // in doubled design units

/** Picking an item of the open list. */
class Pick final : public juce::PopupMenu::CustomCallback
{
public:
    explicit Pick (std::function<void()> toCall) : onPick (std::move (toCall)) {}

    bool menuItemTriggered() override
    {
        juce::MessageManager::callAsync (onPick);

        // The box would select the item that bears the same number now, which the list may have given another preset.
        return false;
    }

private:
    std::function<void()> onPick;
};
} // namespace

PresetManagerGui::PresetManagerGui (PluginProcessor& owner)
    : processor (owner),
      stateLoadsShown (owner.getStateLoadCount())
{
    addButton (saveButton, [this] { save(); });
    addButton (saveAsButton, [this] { chooseSaveFile(); });
    addButton (previousButton, [this] { step (-1); });
    addButton (nextButton, [this] { step (1); });

    presetList.setLookAndFeel (&presetListLookAndFeel);
    presetList.setColour (juce::ComboBox::textColourId, juce::Colours::black);
    presetList.setColour (juce::ComboBox::arrowColourId, juce::Colours::black);
    presetList.setTextWhenNothingSelected ("\t  Default");
    presetList.setJustificationType (juce::Justification::left);
    presetList.onChange = [this] { comboBoxChanged(); };
    presetList.beforeUse = [this] { followState(); }; // so that it opens on, or steps from, the preset that is live
    addAndMakeVisible (presetList);

    refreshPresetList();
    comboBoxChanged();
    updateRedDot();

    redDotTimer.start (redDotRefreshMs);
    watcherDelay.start (watcherDelayMs);
}

void PresetManagerGui::addButton (IconButton& icon, std::function<void()> onClick)
{
    icon.look.autoReleaseMs = buttonReleaseMs;
    icon.look.attachTo (icon.button);
    icon.button.onClick = std::move (onClick);
    addAndMakeVisible (icon.button);
}

void PresetManagerGui::resized()
{
    const auto scaled = [this] (int doubledUnits) { return doubledUnits * getWidth() / designWidth; };

    const auto place = [&] (IconButton& icon, int x, int width)
    {
        icon.button.setBounds (scaled (x), 0, scaled (width), getHeight());
        icon.look.setImageArea (float (scaled (width)), float (getHeight()));
    };

    place (saveButton, 0, 70);
    place (previousButton, 76, 22);
    place (nextButton, 353, 22);
    place (saveAsButton, 380, 70);

    presetList.setBounds (getWidth() / 2 - scaled (listWidth) / 2, 0, scaled (listWidth), getHeight());
}

//======================================================================================================================
void PresetManagerGui::paintOverChildren (juce::Graphics& g)
{
    if (redDotShown)
    {
        g.setColour (juce::Colours::red);
        g.fillEllipse (getRedDotArea());
    }
}

juce::Rectangle<float> PresetManagerGui::getRedDotArea() const
{
    const auto diameter = float (getWidth()) / 50.0f;
    return { diameter, diameter };
}

void PresetManagerGui::updateRedDot()
{
    if (const bool isSet = processor.getExtraSetting (SettingKey::redDot); std::exchange (redDotShown, isSet) != isSet)
        repaint (getRedDotArea().getSmallestIntegerContainer());
}

void PresetManagerGui::clearRedDot()
{
    processor.setExtraSetting (0, SettingKey::redDot);
    processor.presetModified = false;
    updateRedDot();
}

void PresetManagerGui::startChangeWatcher()
{
    watcherDelay.stop();
    processor.setChangeWatcherRunning (true);
}

//======================================================================================================================
// The bar makes its own selections without a notification, so that only the user's choice can load a preset.
void PresetManagerGui::refreshPresetList()
{
    folderWatch.look (processor.presetsFolder);
    listPresets (listPresetFiles());
    fillList();
}

PresetList PresetManagerGui::listPresetFiles() const
{
    return sortPresetFiles (moveDefaultPresetFirst (findPresetFiles (processor.presetsFolder)));
}

void PresetManagerGui::listPresets (const PresetList& files)
{
    presetPaths = writePresetNames (writePresetIndices (files));
}

// A file saved over, by us or by another instance, changes the folder's time but leaves the list as it was. The time is
// read before the folder is listed, so that whatever another instance saves while we list or tidy, however long the
// tidy waits for the lock, shows as a newer time at the next look.
bool PresetManagerGui::followFolder()
{
    if (! folderWatch.hasChanged (processor.presetsFolder))
        return false;

    folderWatch.look (processor.presetsFolder);

    if (const auto files = listPresetFiles(); files != presetPaths)
    {
        listPresets (files);
        return true;
    }

    return false;
}

void PresetManagerGui::fillList()
{
    presetList.clear (juce::dontSendNotification);

    // A box given a text selects the first item that bears it, so a preset without an item is named before the items
    // are there. One elsewhere that cannot be reached from here keeps its name, but no item of the same name stands in.
    const auto isElsewhere = processor.namesPresetElsewhere();

    if (isElsewhere)
    {
        const auto file = processor.getPresetFileElsewhere();
        presetList.setText (file != juce::File() ? ::getPresetName (file) : getPresetName().value_or (""),
                            juce::dontSendNotification);
    }

    for (const auto& file : presetPaths)
        presetList.addItem (::getPresetName (file), presetList.getNumItems() + 1);

    makeItemsPick();

    if (! isElsewhere)
        selectStoredIndex();
}

// The name outranks the index, which goes stale whenever presets before it are added or removed from outside: it may
// then lie past the end of the list.
void PresetManagerGui::selectStoredIndex()
{
    presetList.setSelectedItemIndex (processor.getExtraSetting (SettingKey::presetIndex), juce::dontSendNotification);

    if (const auto name = getPresetName(); name.has_value() && presetList.getText() != *name)
    {
        for (int item = 0; item < presetList.getNumItems(); ++item)
        {
            if (presetList.getItemText (item) == *name)
            {
                presetList.setSelectedItemIndex (item, juce::dontSendNotification);
                break;
            }
        }
    }
}

void PresetManagerGui::storeSelectedIndex()
{
    if (const auto index = presetList.getSelectedItemIndex(); index >= 0)
        processor.setExtraSetting (index, SettingKey::presetIndex);
}

// The name outranks the index, which goes stale whenever a preset is added. A name without an item is only shown.
void PresetManagerGui::showPresetName()
{
    if (processor.namesPresetElsewhere())
        return;

    if (const auto name = getPresetName())
        presetList.setText (*name, juce::dontSendNotification);

    storeSelectedIndex();
}

// An open list is a copy of the items as they were when it opened, which the bar may fill again before the user picks
// one. Each item stands for the file that it was filled from, and loads it, also when it is the one selected.
void PresetManagerGui::makeItemsPick()
{
    for (juce::PopupMenu::MenuItemIterator items (*presetList.getRootMenu()); items.next();)
    {
        auto& item = items.getItem();
        item.customCallback = new Pick (
            [bar = SafePointer (this), file = presetPaths[item.itemID - 1]]
            {
                if (bar != nullptr)
                    bar->pick (file);
            });
    }
}

std::optional<juce::String> PresetManagerGui::getPresetName() const
{
    const auto name = processor.getExtraSetting (SettingKey::presetName).toString();
    return name != StateTree::absentSetting ? std::optional (name) : std::nullopt;
}

void PresetManagerGui::setPresetName (const juce::String& name)
{
    if (getPresetName().has_value())
        processor.setExtraSetting (name, SettingKey::presetName);
}

//======================================================================================================================
void PresetManagerGui::pick (const juce::File& file)
{
    followState();

    if (const auto index = presetPaths.indexOf (file); index >= 0)
    {
        presetList.setSelectedItemIndex (index, juce::dontSendNotification);
        comboBoxChanged();
    }
}

void PresetManagerGui::step (int direction)
{
    followState();

    if (const auto index = presetList.getSelectedItemIndex() + direction;
        juce::isPositiveAndBelow (index, presetPaths.size()))
    {
        presetListLookAndFeel.popupShown = true;
        presetList.setSelectedItemIndex (index, juce::dontSendNotification);
        comboBoxChanged();
    }
}

void PresetManagerGui::comboBoxChanged()
{
    followSelection (presetListLookAndFeel.popupShown);
}

void PresetManagerGui::followSelection (bool mayLoad)
{
    if (const auto state = loadPresetData (presetPaths, presetList.getSelectedItemIndex()); ! state.isEmpty())
    {
        if (mayLoad)
            load (state, getSelectedFile());

        showPresetName();
    }
}

// Every click of the bar acts on the state that is live, whatever has replaced it since the last poll. The presets are
// read again only if the folder has changed: a compare switch has to stay quick with hundreds of them.
void PresetManagerGui::followState()
{
    const auto loads = processor.getStateLoadCount();

    if (loads == stateLoadsShown)
        return;

    stateLoadsShown = loads;

    // Filling the list again is only needed to show a name that has no item.
    if (followFolder() || processor.namesPresetElsewhere() || presetList.getNumItems() != presetPaths.size())
        fillList();
    else
        selectStoredIndex();

    if (presetList.getSelectedItemIndex() >= 0)
        showPresetName();
}

void PresetManagerGui::load (const juce::MemoryBlock& state, const juce::File& file)
{
    const double deckOpen = processor.getExtraSetting (SettingKey::deckOpen);
    const double lowerBarOpen = processor.getExtraSetting (SettingKey::lowerBarOpen);

    processor.setChangeWatcherRunning (false);
    processor.setExtraSetting (0, SettingKey::version);

    // A host may load a state of its own at the same time, and that one has to be shown.
    const auto loadsBefore = processor.getStateLoadCount();
    processor.setStateInformation (state.getData(), int (state.getSize()));

    if (processor.getStateLoadCount() == loadsBefore + 1 && stateLoadsShown == loadsBefore)
        stateLoadsShown = loadsBefore + 1;

    // A file copied over another still holds its old name, which would select that preset for the next save.
    if (readBinaryState (state) != nullptr)
        setPresetName (::getPresetName (file));

    // Whatever the file says of where it was saved, it is now the one on the list.
    processor.setPresetFile (file);

    // A preset never opens or closes a panel.
    processor.setExtraSetting (deckOpen, SettingKey::deckOpen);
    processor.setExtraSetting (lowerBarOpen, SettingKey::lowerBarOpen);

    clearRedDot();
    presetChanged = true;
    processor.resendParameters();
    watcherDelay.start (watcherDelayMs);
}

//======================================================================================================================
void PresetManagerGui::save()
{
    followState();

    if (write (getFileToSave()))
        presetChanged = true;
}

// A preset of the list is saved over only while it is there. One saved in another folder has no item, and is saved
// again where it lies, as long as that folder is there: a project can come from another machine.
juce::File PresetManagerGui::getFileToSave() const
{
    if (processor.namesPresetElsewhere())
    {
        const auto file = processor.getPresetFileElsewhere();
        return file.getParentDirectory().isDirectory() ? file : juce::File();
    }

    const auto file = getSelectedFile();
    return file.existsAsFile() ? file : juce::File();
}

void PresetManagerGui::chooseSaveFile()
{
    using Browser = juce::FileBrowserComponent;

    fileChooser = std::make_unique<juce::FileChooser> ("Save Current Preset", processor.presetsFolder,
                                                       juce::String ("*") + presetExtension);

    fileChooser->launchAsync (Browser::saveMode | Browser::canSelectFiles | Browser::warnAboutOverwriting,
                              [this] (const juce::FileChooser& chooser) { saveAs (chooser.getResult()); });
}

void PresetManagerGui::saveAs (const juce::File& chosenFile)
{
    if (chosenFile == juce::File())
        return;

    followState();

    const auto file = chosenFile.hasFileExtension (presetExtension)
                          ? chosenFile
                          : juce::File (chosenFile.getFullPathName() + presetExtension);

    if (file.getFileName().startsWithChar ('.'))
        showSaveError(); // housekeeping would take it for a leftover, and delete it
    else if (file != chosenFile && file.exists())
        confirmOverwrite (file); // the chooser's own warning was about another name
    else
        completeSaveAs (file);
}

void PresetManagerGui::confirmOverwrite (const juce::File& file)
{
    const auto options = juce::MessageBoxOptions::makeOptionsOkCancel (
        juce::MessageBoxIconType::WarningIcon, "File already exists",
        file.getFileName() + " already exists. Do you want to overwrite it?", "Overwrite", "Cancel", this);

    messageBox = juce::AlertWindow::showScopedAsync (options,
                                                     [this, file] (int confirmed)
                                                     {
                                                         if (confirmed != 0)
                                                             completeSaveAs (file);
                                                     });
}

void PresetManagerGui::completeSaveAs (const juce::File& file)
{
    if (! write (file))
        return;

    refreshPresetList();

    if (const auto index = presetPaths.indexOf (file); index >= 0)
    {
        presetList.setSelectedItemIndex (index, juce::dontSendNotification);
        load (loadPresetData (file), file);
        processor.settingsChanged = true;
    }

    showPresetName();
}

bool PresetManagerGui::write (const juce::File& file)
{
    const auto oldName = getPresetName();
    const auto oldPath = processor.getExtraSetting (SettingKey::presetFile);
    const bool hadRedDot = processor.getExtraSetting (SettingKey::redDot);

    // The file has to hold the state as it will be once it is saved.
    setPresetName (::getPresetName (file));
    processor.setPresetFile (file);
    processor.setExtraSetting (0, SettingKey::redDot);
    processor.takeMachineSettings();

    juce::MemoryBlock state;
    processor.getStateInformation (state);

    if (file != juce::File() && savePresetData (processor.presetsFolder, file, withoutPresetPath (state)))
    {
        clearRedDot();
        return true;
    }

    setPresetName (oldName.value_or (""));

    if (oldPath.toString() != StateTree::absentSetting)
        processor.setExtraSetting (oldPath, SettingKey::presetFile);
    else
        processor.setPresetFile ({});
    processor.setExtraSetting (hadRedDot ? 1 : 0, SettingKey::redDot);
    showSaveError();
    return false;
}

void PresetManagerGui::showSaveError()
{
    const auto options =
        juce::MessageBoxOptions::makeOptionsOk (juce::MessageBoxIconType::WarningIcon, "Error whilst saving",
                                                "Couldn't write to the specified file!", {}, this);

    messageBox = juce::AlertWindow::showScopedAsync (options, nullptr);
}
