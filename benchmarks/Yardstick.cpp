/*
 * Expresses the cost of audio work as a multiple of the cost of a fixed filter, both taken from
 * the calling thread's processor clock. Each batch times the filter over 51200 stereo frames, then
 * the work over about as many, and keeps the quotient; the median of the quotients becomes the
 * counter.
 */
#include "benchmarks/Yardstick.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <vector>

namespace
{
constexpr int blockSize = 512;
constexpr int framesPerRound = 100 * blockSize;

using Block = std::array<double, blockSize>;

struct Biquad
{
    double b0 = 0.2, b1 = 0.4, b2 = 0.2, a1 = -0.4, a2 = 0.2, s1 = 0, s2 = 0;
};

// Out of the optimiser's sight, so that the coefficients cannot be folded in nor the two channels fused.
#if __has_cpp_attribute(gnu::noipa)
[[gnu::noipa]]
#else
[[gnu::noinline]]
#endif
void filter (Biquad& state, const double* in, double* out, int count)
{
    // Works on a local copy, since a write through `out` could otherwise alias the doubles in
    // `state` and force them to be reloaded for each sample.
    auto f = state;

    for (int i = 0; i < count; ++i)
    {
        const auto x = in[i];
        const auto y = f.b0 * x + f.s1;
        f.s1 = f.b1 * x - f.a1 * y + f.s2;
        f.s2 = f.b2 * x - f.a2 * y;
        out[i] = y;
    }

    state = f;
}

double biquadSecondsPerFrame()
{
    Block in {};
    Block out {};
    std::array<Biquad, 2> channels;

    // The remainder runs from 0 to 100, which keeps this repeatable signal between -0.5 and about
    // 0.49.
    for (int i = 0; i < blockSize; ++i)
        in[i] = (i * 7919 % 101) / 101.0 - 0.5;

    const auto began = threadSeconds();

    for (int frame = 0; frame < framesPerRound; frame += blockSize)
        for (auto& channel : channels)
            filter (channel, in.data(), out.data(), blockSize);

    benchmark::DoNotOptimize (out);
    return (threadSeconds() - began) / framesPerRound;
}
} // namespace

double threadSeconds()
{
    timespec now {};
    clock_gettime (CLOCK_THREAD_CPUTIME_ID, &now);
    return double (now.tv_sec) + double (now.tv_nsec) * 1.0e-9;
}

void measureInBiquads (benchmark::State& state, int framesPerCall, const std::function<void()>& work)
{
    // With 512 frames a call, a batch is 100 calls; a call longer than the whole round still runs
    // once.
    const auto calls = std::max (1, framesPerRound / framesPerCall);
    std::vector<double> ratios;

    while (state.KeepRunningBatch (calls))
    {
        state.PauseTiming();
        const auto unit = biquadSecondsPerFrame();
        state.ResumeTiming();

        const auto began = threadSeconds();

        for (int call = 0; call < calls; ++call)
            work();

        ratios.push_back ((threadSeconds() - began) / (calls * framesPerCall) / unit);
    }

    // For an even count this is the upper of the two middle values.
    const auto median = ratios.begin() + std::ssize (ratios) / 2;
    std::ranges::nth_element (ratios, median);
    state.counters["biquads/frame"] = *median;
}
