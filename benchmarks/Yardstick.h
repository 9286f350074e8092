#pragma once

#include <benchmark/benchmark.h>

#include <functional>

/** The processor time that the calling thread has used so far, in seconds. */
double threadSeconds();

/** Runs a benchmark and reports its cost as the counter "biquads/frame".

    The unit is the time that one plain scalar biquad takes for a stereo frame. It is timed in turn with the work, and
    the median of the ratios is reported, so the figure holds on a busy machine and compares across machines.

    @param work  processes `framesPerCall` stereo frames each time it is called
*/
void measureInBiquads (benchmark::State& state, int framesPerCall, const std::function<void()>& work);
