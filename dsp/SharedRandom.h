#pragma once

#include <cstdint>

/** One random generator for the whole process, which any thread may draw from without a lock.

    JUCE's system generator will not do on the audio thread: it is thread-local, and a plug-in's thread-local storage
    is allocated when a thread first touches it.
*/
namespace SharedRandom
{
/** From 0 to bound - 1. */
int nextInt (int bound);

/** A seed for a generator of one's own. */
std::int64_t nextSeed();

/** Makes the draws that follow repeatable, and with them every generator that is seeded from here. */
void setSeed (std::int64_t);
} // namespace SharedRandom

/** A random fraction from 0 up to, but not including, the given percentage. */
double getRandomOffset (double percent);
