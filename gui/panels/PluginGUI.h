#pragma once

#include "gui/panels/BarGUI.h"
#include "gui/panels/FXGUI.h"
#include "gui/panels/MainGUI.h"
#include "gui/panels/MomentaryBypass.h"
#include "gui/panels/PanelLayout.h"
#include "gui/panels/TransitionComponent.h"

/** The machine: stacks the tape deck, the main panel and the lower bar, and holds the controls that lie across them. */
class PluginGUI final : public juce::Component
{
public:
    /** Opens the panels that the state asks for. The bypass button has to outlive this. */
    PluginGUI (PluginProcessor&, juce::Button& bypassButton);

    /** Takes the layout from the expand toggles and sets the processor's layoutHeight. Resize the panel afterwards. */
    void followExpandToggles();

    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;
    void resized() override;

    // The editor acts on these: opening or closing a panel changes the size of its window.
    PictureButton deckToggle { *this, LAFs::ButtonImage::expandDeck };
    PictureButton lowBarToggle { *this, LAFs::ButtonImage::expandLowerBar };
    TransitionComponent transition;

    MainGUI mainPanel;

private:
    void placeExpandToggles();
    DesignGrid::Area getHissLabelArea() const;
    DesignGrid getGrid() const;

    PluginProcessor& processor;
    PanelLayout layout;

    FXGUI deckPanel;
    BarGUI lowerBar { processor };
    ParameterSlider hissKnob { *this, processor, Param::hiss, LAFs::SliderImage::screw };

    PanelFace topStripImage { Picture::topStrip }, woodStripImage { Picture::woodStrip };
    Filmstrip hissLabelImage { Picture::hissLabel };

    std::optional<MomentaryBypass> momentaryBypass;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PluginGUI)
};
