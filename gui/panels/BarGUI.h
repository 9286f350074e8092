/*
 * Declares a panel whose controls are members, each built with the panel, the processor and the
 * parameter it stands for. The lamps also govern how other controls look, and two timers refresh
 * that look and the veil over the panel. The order of the members matters both for building and
 * for tearing down.
 */
#pragma once

#include "gui/panels/Fade.h"
#include "gui/panels/PanelFace.h"
#include "gui/panels/ToggleSwitch.h"

/** The lower bar: the lo-fi, modulation and delay sections, each with its own lamp. */
class BarGUI final : public juce::Component
{
public:
    explicit BarGUI (PluginProcessor&);

    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;
    void resized() override;

private:
    using ButtonImage = LAFs::ButtonImage;
    using SliderImage = LAFs::SliderImage;

    void dimSections();
    /* Reaches the mode lever and the flange lamp only; the wow and flutter knobs keep their look. */
    void dimModulation (bool dark);
    bool isSwitchedOff (const juce::Button& sectionLamp) const;
    void stepVeil();
    /* Shared by painting and repainting, so that the veil is refreshed exactly where it is drawn. */
    juce::Rectangle<float> getVeilArea() const;

    /* Stays ahead of the controls: members are initialised in the order of declaration, and the
       initialisers below use it. */
    PluginProcessor& processor;
    PanelFace backgroundImage { Picture::lowerBarFace };
    Fade veilOpacity;

    ParameterButton modulationLamp { *this, processor, Param::modulationOn, ButtonImage::wideLamp };
    ToggleSwitch modeSwitch { *this, processor, Param::modulationMode, SliderImage::modeSwitch };
    ParameterSlider flutterKnob { *this, processor, Param::flutter, SliderImage::modulationKnob };
    ParameterSlider wowKnob { *this, processor, Param::wow, SliderImage::modulationKnob };
    ParameterButton flangeLamp { *this, processor, Param::flange, ButtonImage::flange };

    ParameterButton loFiLamp { *this, processor, Param::loFiOn, ButtonImage::wideLamp };
    ParameterSlider loFiKnob { *this, processor, Param::loFiRange, SliderImage::lofiKnob };

    ParameterSlider delaySpeedSelector { *this, processor, Param::delaySpeed, SliderImage::delaySpeed };
    ParameterSlider feedbackKnob { *this, processor, Param::delayFeedback, SliderImage::delayKnob };
    ParameterSlider offsetKnob { *this, processor, Param::delayOffset, SliderImage::delayKnob };
    ParameterSlider blendKnob { *this, processor, Param::delayBlend, SliderImage::blendKnob };
    ParameterSlider lowPassScrew { *this, processor, Param::delayLowPass, SliderImage::screw };
    ParameterSlider highPassScrew { *this, processor, Param::delayHighPass, SliderImage::screw };
    ParameterButton delayLamp { *this, processor, Param::delayOn, ButtonImage::wideLamp };

    /* The timers come last, so they are destroyed first, before the controls that their callbacks
       touch. */
    GuiTimer dimmingTimer { [this] { dimSections(); } };
    GuiTimer veilTimer { [this] { stepVeil(); } };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BarGUI)
};
