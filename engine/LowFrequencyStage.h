#pragma once

#include "dsp/MultiModeFilter.h"

/** Shapes the lowest octaves like a stepped equaliser, whose bell narrows as the step grows.

    A cut has a narrower lift in its middle, and a slight fixed lift lies below both.
*/
class LowFrequencyStage
{
public:
    // Call update() after changing these.
    float baseFrequency = 10.0f, frequencyOffset = 0.0f; // Hz
    float gainStep = -2.0f;                              // -12 to 12
    float gainOffset = 0.0f;                             // dB
    float qIndex = 1.0f;                                 // 0 to 2: wide to narrow
    float qOffset = 0.17f;

    void prepare (const juce::dsp::ProcessSpec&);
    void update();
    void snapFilters();

    void process (const SampleBlock&);

private:
    MultiModeFilter firstFilter { MultiModeFilter::Type::peak };  // the bell
    MultiModeFilter secondFilter { MultiModeFilter::Type::peak }; // the lift inside a cut
    MultiModeFilter thirdFilter { MultiModeFilter::Type::peak };  // the fixed lift
};
