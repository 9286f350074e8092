#pragma once

#include "dsp/MultiModeFilter.h"
#include "dsp/V_682.h"
#include "engine/ScratchBuffer.h"

/** Crosstalk between the tracks: each gets a faint, saturated copy of the other, without its lows. */
class CrossFeed
{
public:
    explicit CrossFeed (stk::DSPContext& context) : crossFeedSaturator (context) {}

    void prepare (const juce::dsp::ProcessSpec&);
    void snapFilters() { crossFeedFilter.reset(); }

    /** Off up to 2. 3 and 4 each have a level and a drive; 5 keeps those, and changes to a state-variable filter. */
    void setMode (float);

    void process (const SampleBlock&);

private:
    V_682 crossFeedSaturator;
    MultiModeFilter crossFeedFilter { MultiModeFilter::Type::highPass };
    juce::dsp::StateVariableTPTFilter<double> crossFeedSvf;
    ScratchBuffer leakBuffer;

    float mode = 0.0f;
    double crossFeedLevel = 0.0; // dB
};
