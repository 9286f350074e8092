#pragma once

#include "core/PresetFiles.h"
#include "gui/controls/ButtonLAF.h"
#include "gui/controls/ComboBoxLAF.h"

class PluginProcessor;

/** The preset bar of the editor's top row: the list of presets, the buttons that save them and step through them, and
    a red dot for unsaved changes.

    Each item stands for the file that it was filled from, whatever other instances have done to the folder since.
*/
class PresetManagerGui final : public juce::Component
{
public:
    /** The bar's size in doubled design units. */
    static constexpr int designWidth = 450, designHeight = 38;

    explicit PresetManagerGui (PluginProcessor&);

    void clearRedDot();

    /** Shows the preset that the state names, if another state has replaced the one that the bar last showed: a
        compare switch, a host's restore. Loads nothing, and reads no preset file unless the folder has changed. */
    void followState();

    /** Saves under the name that the user gave the file chooser, adding the preset extension if it is missing. */
    void saveAs (const juce::File& chosenFile);

    void resized() override;
    void paintOverChildren (juce::Graphics&) override;

    /** Set after a preset has been loaded or saved. The editor reads and clears it. */
    bool presetChanged = false;

private:
    struct IconButton
    {
        LAFs::ButtonLAF look;
        juce::ToggleButton button {};
    };

    void addButton (IconButton&, std::function<void()> onClick);
    juce::Rectangle<float> getRedDotArea() const;
    void updateRedDot();
    void startChangeWatcher();

    void refreshPresetList();
    PresetList listPresetFiles() const;
    void listPresets (const PresetList&);
    bool followFolder();
    void fillList();
    void selectStoredIndex();
    juce::File getSelectedFile() const { return presetPaths[presetList.getSelectedItemIndex()]; }
    void storeSelectedIndex();
    void showPresetName();
    void makeItemsPick();
    std::optional<juce::String> getPresetName() const;
    void setPresetName (const juce::String&);

    void pick (const juce::File&);
    void step (int direction);
    void comboBoxChanged();
    void followSelection (bool mayLoad);
    void load (const juce::MemoryBlock& state, const juce::File&);

    void save();
    juce::File getFileToSave() const;
    void chooseSaveFile();
    void confirmOverwrite (const juce::File&);
    void completeSaveAs (const juce::File&);
    bool write (const juce::File&);
    void showSaveError();

    PluginProcessor& processor;
    PresetList presetPaths;
    FolderWatch folderWatch;
    juce::uint32 stateLoadsShown = 0;
    bool redDotShown = false;

    /** Runs a function before it opens, or steps on a key. */
    struct PresetBox final : juce::ComboBox
    {
        void showPopup() override
        {
            beforeUse();
            juce::ComboBox::showPopup();
        }

        bool keyPressed (const juce::KeyPress& key) override
        {
            beforeUse();
            return juce::ComboBox::keyPressed (key);
        }

        std::function<void()> beforeUse;
    };

    ComboBoxLAF presetListLookAndFeel;
    PresetBox presetList;
    IconButton saveButton { LAFs::ButtonLAF (LAFs::ButtonImage::save) };
    IconButton saveAsButton { LAFs::ButtonLAF (LAFs::ButtonImage::saveAs) };
    IconButton previousButton { LAFs::ButtonLAF (LAFs::ButtonImage::previous) };
    IconButton nextButton { LAFs::ButtonLAF (LAFs::ButtonImage::next) };

    // Both close with the bar, and then do not call back.
    std::unique_ptr<juce::FileChooser> fileChooser;
    juce::ScopedMessageBox messageBox;

    GuiTimer redDotTimer { [this] { updateRedDot(); } };
    GuiTimer watcherDelay { [this] { startChangeWatcher(); } };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetManagerGui)
};
