#include "dsp/CrestFactorDetector.h"

#include <algorithm>
#include <cmath>

CrestFactorDetector::CrestFactorDetector (double maximumAttackTime, double maximumReleaseTime)
    : maximumAttack (maximumAttackTime),
      maximumRelease (maximumReleaseTime)
{
    setSampleRate (44100.0);
}

void CrestFactorDetector::setSampleRate (double rate)
{
    constexpr auto averagingSeconds = 0.2;
    decay = std::exp (-1 / (averagingSeconds * rate));
}

void CrestFactorDetector::process (std::span<const double> samples)
{
    meanInverseCrest = 0;

    if (samples.empty())
        return;

    // An empty envelope starts from the sample itself, not its square, and so may be negative for a while.
    auto peak = peakSquare == 0 ? samples.front() : peakSquare;
    auto mean = meanSquare == 0 ? samples.front() : meanSquare;
    auto sum = 0.0;

    for (const auto x : samples)
    {
        const auto square = x * x;
        mean = decay * mean + (1 - decay) * square;
        peak = std::max (decay * peak + (1 - decay) * square, square);

        // Silence would be 0 / 0.
        if (mean > 0 && peak > 0)
            sum += mean / peak;
    }

    peakSquare = peak;
    meanSquare = mean;
    meanInverseCrest = sum / double (samples.size());
}
