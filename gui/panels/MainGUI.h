/*
 * Holds the panel's controls as members that attach themselves to the panel and to their
 * parameters as they are built. Much therefore rests on the order of declaration: it sets the
 * stacking, lets later members refer to earlier ones, and makes the timer go first on destruction.
 * The enclosing component borrows two of the switches, and reports a change of settings through
 * followLinkSetting().
 */
#pragma once

#include "gui/controls/IOMeter.h"
#include "gui/controls/SliderLinker.h"
#include "gui/panels/PanelFace.h"
#include "gui/panels/ToggleSwitch.h"

/** The middle of the machine, which is always in view: meters, levels, shelves, bias and the three tape switches. */
class MainGUI final : public juce::Component
{
public:
    explicit MainGUI (PluginProcessor&);

    /** Brings the link button in line with the state, as if the user had clicked it. */
    void followLinkSetting();

    MSlider& getTapeSwitch() { return tapeSwitch; }
    // The borrower may set this switch's onValueChange, which holds a single callback. This panel
    // leaves it free, and must not claim it as well.
    MSlider& getIpsSwitch() { return ipsSwitch; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    using ButtonImage = LAFs::ButtonImage;
    using SliderImage = LAFs::SliderImage;

    bool isLinkSettingOn() const;
    void storeLink();
    void tellHostOfChangedSettings();
    void dimSwitches();

    // Stays first, because the initialisers below already use it.
    PluginProcessor& processor;
    PanelFace backgroundImage { Picture::mainFace };
    Filmstrip powerOffImage { Picture::metersOffOverlay };

    IOMeter leftMeter, rightMeter;

    PictureButton linkButton { *this, ButtonImage::link };
    ParameterSlider inputKnob { *this, processor, Param::input, SliderImage::inputKnob };
    ParameterSlider outputKnob { *this, processor, Param::output, SliderImage::outputKnob };

    // Declared ahead of the shelf knobs, which overlap it at the sides: it starts at x = 188, and
    // the low knob ends at 101 + 93 = 194.
    ToggleSwitch shelfPositionSwitch { *this, processor, Param::shelfPosition, SliderImage::shelfSwitch };
    ParameterSlider lowShelfKnob { *this, processor, Param::lowShelfGain, SliderImage::lowKnob };
    ParameterButton lowShelfLamp { *this, processor, Param::lowShelfOn, ButtonImage::lamp };
    ParameterSlider highShelfKnob { *this, processor, Param::highShelfGain, SliderImage::highKnob };
    ParameterButton highShelfLamp { *this, processor, Param::highShelfOn, ButtonImage::lamp };

    ParameterButton lowBiasLamp { *this, processor, Param::lowBiasOn, ButtonImage::lamp };
    ParameterSlider lowBiasKnob { *this, processor, Param::lowBias, SliderImage::lowKnob };
    ParameterButton highBiasLamp { *this, processor, Param::highBiasOn, ButtonImage::lamp };
    ParameterSlider highBiasKnob { *this, processor, Param::highBias, SliderImage::highKnob };

    ParameterSlider tapeSwitch { *this, processor, Param::tape, SliderImage::tapeMode };
    ParameterSlider formulaSwitch { *this, processor, Param::formula, SliderImage::formula };
    ParameterSlider ipsSwitch { *this, processor, Param::ips, SliderImage::tapeSpeed };

    // The linkers refer to knobs, so they come after them. The link button switches only this one;
    // the two below keep the state they are built with.
    SliderLinker inputOutputLinker { inputKnob, outputKnob };
    SliderLinker biasLinker { lowBiasKnob, highBiasKnob };
    SliderLinker shelfGainLinker { lowShelfKnob, highShelfKnob };

    juce::ToggleButton infoDumpToggle; // never shown
    // Declared after its button, so that it is destroyed first and can still remove itself as a
    // listener.
    juce::ButtonParameterAttachment infoDumpAttachment;

    // Stays last: it is then destroyed before the controls that its action touches.
    GuiTimer timer { [this]
                     {
                         tellHostOfChangedSettings();
                         dimSwitches();
                     } };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainGUI)
};
