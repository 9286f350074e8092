#pragma once

#include "dsp/stk/DSPContext.h"

#include <cmath>
#include <numbers>

/** A one-pole low-pass. Until it is given a corner, it holds its state. */
template <typename Sample>
class OnePole : public stk::DSPClient
{
public:
    using DSPClient::DSPClient;

    /** In Hz, for the sample rate that the context has now. */
    void setCutoff (double hz)
    {
        coefficient = Sample (std::exp (-2.0 * std::numbers::pi * hz / getContext().getSampleRate()));
    }

    void setState (Sample value) { state = value; }

    Sample lowPass (Sample x) { return state = (1 - coefficient) * x + coefficient * state; }

private:
    Sample coefficient = 1, state = 0;
};

using OnePoleLP = OnePole<double>;

/** What a one-pole low-pass leaves over, in single precision. */
class OnePoleHP : public OnePole<float>
{
public:
    using OnePole::OnePole;

    float highPass (float x) { return x - lowPass (x); }
};
