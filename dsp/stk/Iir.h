#pragma once

#include "dsp/stk/Filter.h"

#include <vector>

namespace stk
{
/** A recursive filter of any order, in direct form I. */
class Iir final : public Filter
{
public:
    /** Numerator and denominator in order of delay. Throws StkError if either is empty or a[0] is 0. */
    Iir (DSPContext&, const std::vector<double>& b, const std::vector<double>& a);

    /** As the constructor. Allocates, and clears the filter. */
    void setCoefficients (const std::vector<double>& b, const std::vector<double>& a);

    void clear() override;

    double tick (double x)
    {
        // From the oldest tap to the newest, so that only the last addition waits for the previous output.
        auto past = 0.0;

        for (auto i = taps.size() - 1; i > 0; --i)
        {
            auto& tap = taps[i];
            tap.x = taps[i - 1].x;
            tap.y = taps[i - 1].y;
            past += tap.b * tap.x - tap.a * tap.y;
        }

        auto& now = taps.front();
        now.x = x;
        now.y = now.b * x + past;
        return lastFrame = now.y;
    }

private:
    /** The coefficients of one delay, and the input and the output that they meet. */
    struct Tap
    {
        double b = 0, a = 0, x = 0, y = 0;
    };

    std::vector<Tap> taps;
};
} // namespace stk
