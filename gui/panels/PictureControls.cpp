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
      attachment (processor.getHostParameter (param), *this)
{
    look.attachTo (*this);
    panel.addAndMakeVisible (this);
}

void ParameterSlider::select (int position)
{
    if (position == getSelected())
        return;

    const ScopedDragNotification gesture (*this);
    setValue (position, juce::sendNotificationSync);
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
