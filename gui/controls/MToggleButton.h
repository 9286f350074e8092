#pragma once

#include "gui/controls/HitArea.h"

/** The button behind the lamps, whose pictures are wider than the part that should take a click. */
class MToggleButton : public WithHitArea<juce::ToggleButton>
{
public:
    using WithHitArea::WithHitArea;
};
