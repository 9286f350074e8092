#pragma once

#include "dsp/V_682.h"

/** A saturator of each kind. They are never prepared, so they take a new drive at once. */
struct SaturatorPair
{
    explicit SaturatorPair (stk::DSPContext& context) : cubic (context), sine (context)
    {
        sine.setShaper (V_682::Shaper::sineFold);
    }

    void setDrives (float cubicDrive, float sineDrive)
    {
        cubic.setDrive (cubicDrive);
        sine.setDrive (sineDrive);
    }

    /** Of the DC blockers, which only the sine folder uses. */
    void setCutoff (float hz) { sine.setCutoff (hz); }

    void processInSeries (const SampleBlock& block)
    {
        cubic.process (block);
        sine.process (block);
    }

    V_682 cubic, sine;
};
