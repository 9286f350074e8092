#pragma once

#include "engine/LowFrequencyStage.h"

/** The head bump: a broad peak at the base frequency, a dip on either side of it, and a high-pass far below. */
class BiasFilters
{
public:
    BiasFilters();

    void prepare (const juce::dsp::ProcessSpec&);
    void snapFilters();

    void setEnabled (bool);
    void setBaseFrequency (float hz) { retune (baseFrequency, hz); }

    /** The depth of the lower dip: 100 is 5 dB. */
    void setAmount (float percent) { retune (amount, percent); }

    /** -10 to 10. A positive range fills the lower dip in, a negative one deepens it. */
    void setLowBias (float range) { retune (lowBias, range); }

    void process (const SampleBlock&);

private:
    void retune (float& setting, float value)
    {
        setting = value;
        needsUpdate = true;
    }

    void updateBiasFilters();

    MultiModeFilter biasPeakFilter { MultiModeFilter::Type::peak };
    MultiModeFilter biasHighPass { MultiModeFilter::Type::highPass };
    LowFrequencyStage biasStageUpper, biasStageLower;

    float baseFrequency = 10.0f, amount = 0.0f, lowBias = 0.0f;
    bool needsUpdate = false; // the settings arrive one by one, and are applied together
};
