#pragma once

#include "dsp/API5500.h"

/** The sound of a small machine: no lows, no highs, and a lift in the middle. */
class LoFiBands
{
public:
    void prepare (const juce::dsp::ProcessSpec&);

    /** -10 to 10. Below 0 it takes away more of the highs, above 0 more of the lows. */
    void setRange (float);

    void process (const SampleBlock&);

private:
    API5500 lowShelf, highShelf, peak;
};
