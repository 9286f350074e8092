#pragma once

#include "core/Parameters.h"
#include "gui/controls/ButtonLAF.h"
#include "gui/controls/MSlider.h"
#include "gui/controls/MToggleButton.h"
#include "gui/controls/SliderLAF.h"

class PluginProcessor;

// Each of these is a control together with its look, and adds itself to its panel. So a panel's members lie on top of
// each other in the order in which they are declared.

/** A base class and not a member, because a look has to outlive its control. */
template <typename Look>
struct WithLook
{
    template <typename Image>
    explicit WithLook (Image image) : look (image)
    {
    }

    Look look;
};

class PictureButton : public WithLook<LAFs::ButtonLAF>, public MToggleButton
{
public:
    explicit PictureButton (juce::Component& panel, LAFs::ButtonImage = LAFs::ButtonImage::invisible);

    void resized() override;
};

/** A button that stands for a host parameter, and is named after it. */
class ParameterButton final : public PictureButton
{
public:
    ParameterButton (juce::Component& panel, PluginProcessor&, Param, LAFs::ButtonImage);

private:
    juce::ButtonParameterAttachment attachment;
};

/** A knob or a switch that stands for a host parameter, and is named after it. */
class ParameterSlider final : public WithLook<LAFs::SliderLAF>, public MSlider
{
public:
    ParameterSlider (juce::Component& panel, PluginProcessor&, Param, LAFs::SliderImage);
    ~ParameterSlider() override;

    /** For a picture narrower than the slider: centres it, `gap` of its own heights below the top. In pixels. */
    void setPictureSize (float pictureWidth, float pictureHeight, float gap = 0.0f);

    void parentSizeChanged() override;

private:
    juce::RangedAudioParameter& parameter;
    juce::SliderParameterAttachment attachment;
};
