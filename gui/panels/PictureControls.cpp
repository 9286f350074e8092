#include "gui/panels/PictureControls.h"

#include "core/PluginProcessor.h"

PictureButton::PictureButton (juce::Component& panel, LAFs::ButtonImage image) : WithLook (image)
{
    look.attachTo (*this);
    panel.addAndMakeVisible (this);
}

void PictureButton::resized()
{
    look.setImageArea (float (getWidth()), float (getHeight()));
}

ParameterButton::ParameterButton (juce::Component& panel, PluginProcessor& processor, Param param,
                                  LAFs::ButtonImage image)
    : PictureButton (panel, image),
      attachment (processor.getHostParameter (param), *this)
{
    setName (idOf (param));
}

ParameterSlider::ParameterSlider (juce::Component& panel, PluginProcessor& processor, Param param,
                                  LAFs::SliderImage image)
    : WithLook (image),
      MSlider (idOf (param)),
      parameter (processor.getHostParameter (param)),
      attachment (parameter, *this)
{
    look.attachTo (*this);
    panel.addAndMakeVisible (this);
}

ParameterSlider::~ParameterSlider()
{
    // The window can close in the middle of a drag, and the slider would end it only after the attachment has gone.
    if (isHeld())
        parameter.endChangeGesture();
}

void ParameterSlider::setPictureSize (float pictureWidth, float pictureHeight, float gap)
{
    look.setImageArea (float (getWidth()), float (getHeight()), pictureWidth, pictureHeight, 0.5f, 0.5f + gap);
}

// Runs once the panel has placed its controls. The value box goes by the panel's width as well as by the slider's size.
void ParameterSlider::parentSizeChanged()
{
    look.setImageArea (float (getWidth()), float (getHeight()));
}
