#pragma once

#include "gui/panels/DesignGrid.h"
#include "gui/panels/PictureControls.h"

/** A two-way lever. It can be dragged, and an invisible button over each of its ends throws it that way. */
struct ToggleSwitch
{
    ToggleSwitch (juce::Component& panel, PluginProcessor& processor, Param param, LAFs::SliderImage image)
        : lever (panel, processor, param, image),
          upButton (panel),
          downButton (panel)
    {
        upButton.onClick = [this] { lever.select (1); };
        downButton.onClick = [this] { lever.select (0); };
    }

    /** Call it after placing the lever. */
    void scalePicture (const DesignGrid& grid)
    {
        lever.setPictureSize (grid.scaleX (29.7f), grid.scaleY (36.96f), 0.5f);
    }

    ParameterSlider lever;
    PictureButton upButton, downButton;
};
