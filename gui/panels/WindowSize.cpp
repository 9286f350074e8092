/*
 * Works out the smallest and largest window of one layout and brings a stored size within them.
 * The design size is the minimum and sets the aspect ratio.
 */
#include "gui/panels/WindowSize.h"

#include "gui/panels/DesignGrid.h"

namespace
{
constexpr double shareOfWorkArea = 0.9;
} // namespace

// On a small work area the maximum falls back to the minimum, so the limits never cross, which
// std::clamp relies on.
WindowSize::WindowSize (float layoutHeight, juce::Rectangle<int> workArea)
    : minimum (DesignGrid::designWidth, int (layoutHeight)),
      maximum (std::max (minimum.getWidth(), int (shareOfWorkArea * workArea.getWidth())),
               std::max (minimum.getHeight(), int (shareOfWorkArea * workArea.getHeight())))
{
}

void WindowSize::applyLimitsTo (juce::ComponentBoundsConstrainer& constrainer) const
{
    constrainer.setFixedAspectRatio (minimum.toFloat().getAspectRatio());
    constrainer.setSizeLimits (minimum.getWidth(), minimum.getHeight(), maximum.getWidth(), maximum.getHeight());
}

juce::Rectangle<int> WindowSize::fit (double storedWidth, double storedHeight) const
{
    if (const auto bothPositive = storedWidth > 0.0 && storedHeight > 0.0; ! bothPositive) // NaN is not
        return minimum;

    const auto aspectRatio = minimum.toDouble().getAspectRatio();
    // The maximum height limits the width too: at a ratio of 2, a maximum of 1800 by 800 allows a
    // width of 1600.
    const auto widest = std::min (maximum.getWidth(), juce::roundToInt (maximum.getHeight() * aspectRatio));
    const auto width = int (std::clamp<double> (storedWidth, minimum.getWidth(), widest));

    // A height that is right but for its rounding is kept, so the window comes back exactly as it was left.
    const auto exactHeight = width / aspectRatio;
    // At a ratio of 2, a width of 1001 needs a height of 500.5, so a stored 500 or 501 is kept.
    const auto isRight = std::abs (std::trunc (storedHeight) - exactHeight) < 1.0;
    const auto height = isRight ? int (storedHeight) : juce::roundToInt (exactHeight);

    return { width, std::clamp (height, minimum.getHeight(), maximum.getHeight()) };
}
