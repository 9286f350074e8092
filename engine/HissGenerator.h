#pragma once

#include "dsp/StereoBiquad.h"
#include "dsp/stk/Noise.h"
#include "engine/ScratchBuffer.h"
#include "engine/Tape.h"

/** Adds tape hiss: half-wave rectified white noise for each channel, through a fixed equaliser. */
class HissGenerator
{
public:
    explicit HissGenerator (stk::DSPContext& context) : noises { stk::Noise (context), stk::Noise (context) } {}

    void prepare (const juce::dsp::ProcessSpec&);

    /** The tape sets the colour and the basic level. The amount, 0 to 100, moves the level through 65 dB. */
    void process (const SampleBlock&, Tape, double amount);

private:
    std::array<stk::Noise, 2> noises;
    std::array<StereoBiquad, 4> equaliser;
    StereoBiquad brightShelf; // for the 900 formula
    ScratchBuffer hissBuffer;
};
