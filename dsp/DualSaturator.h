#pragma once

#include "dsp/V_682.h"

/** Two cubic saturators in series. The second joins in when the first is at full drive. */
class DualSaturator
{
public:
    explicit DualSaturator (stk::DSPContext& context) : first (context), second (context) {}

    /** Leaves both stages bypassed, and the process-wide corner of the DC blockers at 15 Hz. */
    void prepare (const juce::dsp::ProcessSpec& spec)
    {
        constexpr auto cutoffHz = 15.0f;

        for (auto* stage : { &first, &second })
        {
            stage->prepare (spec);
            stage->setCutoff (cutoffHz);
            stage->setDrive (0);
        }
    }

    /** 0 to 2. */
    void setDrive (float drive)
    {
        first.setDrive (drive);
        second.setDrive (drive - 1);
    }

    void process (const SampleBlock& block)
    {
        first.process (block);
        second.process (block);
    }

private:
    V_682 first, second;
};
