/*
 * Keeps the latest input in a ring as long as the filter, and computes only the outputs that are
 * kept: each takes in one group of new samples, then a single dot product. design() must come
 * first, since it gives the ring its length.
 */
#include "dsp/FirDecimator.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace
{
constexpr auto twoPi = 2 * std::numbers::pi;

// The position runs from 0 to 1.
double exactBlackman (double position)
{
    return 0.4265907136715391 - 0.4965606190885641 * std::cos (twoPi * position)
           + 0.07684866723989682 * std::cos (2 * twoPi * position);
}
} // namespace

void FirDecimator::design (double sampleRate, double cutoffHz, int decimationFactor, int order)
{
    const auto half = (order + 1) / 2;
    const auto omega = twoPi * (sampleRate / 2 + cutoffHz) / 2 / (decimationFactor * sampleRate);

    // Zeros in front make up whole groups, so that a group of new samples never wraps round the history.
    factor = size_t (decimationFactor);
    // Order 64 and factor 4 make 65 taps, so 3 zeros bring them to 68.
    taps.assign (factor - size_t (2 * half + 1) % factor, 0.0);

    for (auto k = -half; k <= half; ++k)
        taps.push_back (k == 0 ? omega : exactBlackman (double (k + half) / (2 * half)) * std::sin (k * omega) / k);

    // The taps then add up to 1, which leaves a constant signal at its level.
    const auto scale = float (1 / std::accumulate (taps.begin(), taps.end(), 0.0));

    for (auto& tap : taps)
        tap *= scale;

    history.assign (taps.size(), 0.0);
    position = 0;
}

void FirDecimator::process (const double* input, double* output, size_t count)
{
    for (size_t i = 0; i < count; ++i)
    {
        std::copy_n (input + i * factor, factor, history.data() + position);
        position = (position + factor) % history.size();

        // After the advance, the position marks the oldest sample. The taps up to the wrap meet
        // the end of the ring, the others its start, where the newest group lies last.
        const auto oldest = history.begin() + std::ptrdiff_t (position);
        const auto tapAtWrap = taps.end() - std::ptrdiff_t (position);

        output[i] = std::transform_reduce (taps.begin(), tapAtWrap, oldest, 0.0)
                    + std::transform_reduce (tapAtWrap, taps.end(), history.begin(), 0.0);
    }
}
