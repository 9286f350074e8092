/*
 * Loads and clears the filter's taps, each of which pairs the two coefficients of one delay with
 * the samples they meet.
 */
#include "dsp/stk/Iir.h"

#include <algorithm>

namespace stk
{
Iir::Iir (DSPContext& owner, const std::vector<double>& b, const std::vector<double>& a) : Filter (owner)
{
    setCoefficients (b, a);
}

void Iir::setCoefficients (const std::vector<double>& b, const std::vector<double>& a)
{
    const auto reject = [this] (const char* message)
    { getContext().handleError (message, StkError::FUNCTION_ARGUMENT); };

    if (b.empty())
        reject ("Iir::setNumerator: coefficient vector must have size > 0!");

    if (a.empty())
        reject ("Iir::setDenominator: coefficient vector must have size > 0!");

    if (a[0] == 0)
        reject ("Iir::setDenominator: a[0] coefficient cannot == 0!");

    // The longer list decides the count, and the shorter one is filled up with zeros. There is at
    // least one tap, which tick() relies on.
    taps.assign (std::max (b.size(), a.size()), {});
    lastFrame = 0;

    // Scales the leading denominator term to 1, so tick() need not divide.
    for (size_t i = 0; i < b.size(); ++i)
        taps[i].b = b[i] / a[0];

    for (size_t i = 0; i < a.size(); ++i)
        taps[i].a = a[i] / a[0];
}

void Iir::clear()
{
    for (auto& tap : taps)
        tap.x = tap.y = 0;

    lastFrame = 0;
}
} // namespace stk
