#pragma once

#include "engine/Levels.h"
#include "engine/SaturatorPair.h"
#include "engine/ScratchBuffer.h"

/** Adds the difference between two like chains of saturators, one of them driven a little harder. */
class Harmonics
{
public:
    explicit Harmonics (stk::DSPContext& context) : low (context), high (context) {}

    void prepare (const juce::dsp::ProcessSpec& spec)
    {
        lowBuffer.prepare (spec);
        highBuffer.prepare (spec);
    }

    void setCutoff (float hz)
    {
        low.setCutoff (hz);
        high.setCutoff (hz);
    }

    /** The gentler chain takes the drives of the base saturators. */
    void setDrives (const SaturatorPair& base, float amount)
    {
        const auto extraDrive = drivePerAmount * amount;

        low.setDrives (base.cubic.getDrive(), base.sine.getDrive());
        high.setDrives (base.cubic.getDrive() + extraDrive, base.sine.getDrive() + extraDrive);
    }

    /** Takes back some of the level that a large amount brings. */
    void setGainFor (float amount) { harmonicsGain = toGain (gainDbPerAmount * amount); }

    void addTo (const SampleBlock& block)
    {
        const auto gentle = lowBuffer.copyOf (block), driven = highBuffer.copyOf (block);

        low.processInSeries (gentle);
        high.processInSeries (driven);
        block.addProductOf (driven.subtract (gentle), harmonicsGain);
    }

private:
    static constexpr float drivePerAmount = 0.22f, gainDbPerAmount = -2.5f;

    SaturatorPair low, high;
    ScratchBuffer lowBuffer, highBuffer;
    double harmonicsGain = 1.0;
};
