#pragma once

#include "gui/controls/Filmstrip.h"

/** A background that spans its panel's width, and keeps its own proportions whatever the panel's height. */
class PanelFace
{
public:
    explicit PanelFace (Picture picture) : image (picture) {}

    void draw (juce::Graphics& g, int panelWidth, int top = 0)
    {
        image.draw (g, juce::Rectangle (0, top, panelWidth, image.getHeightForWidth (panelWidth)).toFloat());
    }

private:
    Filmstrip image;
};
