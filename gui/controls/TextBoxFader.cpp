/*
 * Steps a box's opacity in tenths from three timers: one fades it in, one waits after the mouse
 * has left, one fades it out. From hidden to opaque takes 5 steps of 25 ms, and the way back 10
 * steps of 50 ms.
 */
#include "gui/controls/TextBoxFader.h"

namespace
{
constexpr int opaque = 10;
constexpr int fadeInStep = 2, fadeInMs = 25;
constexpr int lingerMs = 1000;
constexpr int fadeOutStep = 1, fadeOutMs = 50;
} // namespace

void TextBoxFader::setTextBox (juce::Label& newTextBox)
{
    textBox = &newTextBox;
    opacityTenths = 0;
    textBox->setAlpha (0.0f);
}

void TextBoxFader::mouseEnter (const juce::MouseEvent&)
{
    hovered = true;
    fadeOutTimer.stop();
    fadeInTimer.start (fadeInMs);
}

void TextBoxFader::mouseMove (const juce::MouseEvent& event)
{
    // A box set while the mouse is already inside starts hidden and gets no new enter, so a move
    // has to bring it in.
    if (! fadeInTimer.isRunning())
        mouseEnter (event);
}

void TextBoxFader::mouseExit (const juce::MouseEvent&)
{
    hovered = false;
    lingerTimer.start (lingerMs);
}

void TextBoxFader::fadeIn()
{
    stepOpacity (fadeInStep);

    if (opacityTenths == opaque)
        fadeInTimer.stop();
}

void TextBoxFader::linger()
{
    // The timer is left running, so this is tried again every second until the mouse has gone and
    // editing is over.
    if (hovered || (textBox != nullptr && textBox->isBeingEdited()))
        return;

    lingerTimer.stop();
    fadeOutTimer.start (fadeOutMs);
}

void TextBoxFader::fadeOut()
{
    stepOpacity (-fadeOutStep);

    if (opacityTenths > 0)
        return;

    fadeOutTimer.stop();

    if (textBox != nullptr)
        textBox->hideEditor (true);
}

void TextBoxFader::stepOpacity (int tenths)
{
    const auto wasSeen = opacityTenths > 0;
    opacityTenths = juce::jlimit (0, opaque, opacityTenths + tenths);

    if (textBox != nullptr)
    {
        textBox->setAlpha (float (opacityTenths) / opaque);
        textBox->setEditable (wasSeen);
    }
}
