#pragma once

#include "dsp/SharedRandom.h"
#include "dsp/stk/Generator.h"

#include <juce_core/juce_core.h>

namespace stk
{
/** White noise, uniform in [-1, 1). Every source has a generator of its own, unrelated to any other's. */
class Noise final : public Generator
{
public:
    using Generator::Generator;

    double tick() { return lastFrame = 2.0 * random.nextDouble() - 1.0; }

private:
    juce::Random random { SharedRandom::nextSeed() };
};
} // namespace stk
