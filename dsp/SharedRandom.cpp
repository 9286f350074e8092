/*
 * Each draw builds a generator from the shared seed, draws from it and stores the seed it ends
 * with.
 */
#include "dsp/SharedRandom.h"

#include <juce_core/juce_core.h>

#include <atomic>

namespace
{
std::atomic<juce::int64> state { juce::Random().nextInt64() };

template <typename Draw>
auto drawAtomically (Draw draw)
{
    for (auto seed = state.load();;)
    {
        juce::Random generator (seed);
        const auto value = draw (generator);

        // If the state has changed meanwhile, this loads the new seed and the loop draws again.
        // The function may thus run more than once and must have no side effects.
        if (state.compare_exchange_weak (seed, generator.getSeed()))
            return value;
    }
}
} // namespace

int SharedRandom::nextInt (int bound)
{
    return drawAtomically ([bound] (juce::Random& generator) { return generator.nextInt (bound); });
}

std::int64_t SharedRandom::nextSeed()
{
    return drawAtomically ([] (juce::Random& generator) { return generator.nextInt64(); });
}

void SharedRandom::setSeed (std::int64_t seed)
{
    state = seed;
}

double getRandomOffset (double percent)
{
    constexpr int steps = 10000;
    // For 10 percent, the highest draw of 9999 gives 0.09999.
    return SharedRandom::nextInt (steps) / double (steps) / 100.0 * percent;
}
