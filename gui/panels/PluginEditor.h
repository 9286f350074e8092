#pragma once

#include "gui/panels/PluginGUI.h"
#include "gui/panels/PresetManagerGui.h"
#include "gui/panels/SettingsMenu.h"
#include "gui/panels/VersionWindowGui.h"
#include "gui/panels/WindowSize.h"

/** The plug-in's window: the machine, the row of controls along its top, and the About window. */
class PluginEditor final : public juce::AudioProcessorEditor
{
public:
    explicit PluginEditor (PluginProcessor&);

    int getControlParameterIndex (juce::Component&) override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;
    void parentHierarchyChanged() override;

private:
    using ButtonImage = LAFs::ButtonImage;

    void poll();
    void followPresetChange();

    void switchCompareSlot();
    juce::MemoryBlock& getIdleCompareState();

    void showAbout();
    void applyAboutRequest();
    void setTopControlsVisible (bool);

    WindowSize getWindowSize() const;
    void updateSizeLimits();
    void restoreWindowSize();
    void putSizeInState();
    void copySizeToDefaultPreset();
    void saveWindowSize();
    void setDefaultSize();
    void startLayoutChange (const juce::Button& toggle, const char* key);
    void applyPanelLayout();
    void stepRepaintRamp();

    PluginProcessor& plugin;

    // On Windows, JUCE sets up the graphics card for an image whenever no other holds it: without this, once for each
    // picture that the controls below decode.
    const juce::Image graphicsCardHolder { juce::Image::ARGB, 1, 1, false };

    PictureButton menuButton { *this, ButtonImage::menu };
    ParameterButton bypassButton { *this, plugin, Param::bypass, ButtonImage::bypass };
    ParameterButton polarityButton { *this, plugin, Param::polarity, ButtonImage::phase };
    ParameterButton hissDimButton { *this, plugin, Param::hissDim, ButtonImage::phase }; // unseen: the menu flips it
    ParameterSlider widenerKnob { *this, plugin, Param::widener, LAFs::SliderImage::widener };
    PresetManagerGui presetBar { plugin };
    PictureButton compareSwitch { *this, ButtonImage::compare };
    PictureButton compareCopyButton { *this, ButtonImage::compareCopy };
    PictureButton saveSizeButton { *this, ButtonImage::saveSize };

    PluginGUI content { plugin, bypassButton };
    SettingsMenu settingsMenu;

    VersionWindowGui aboutWindow { plugin };
    juce::Image aboutSnapshot;

    GuiTimer pollTimer { [this] { poll(); } };
    GuiTimer repaintRampTimer { [this] { stepRepaintRamp(); } };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PluginEditor)
};
