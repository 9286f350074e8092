/*
 * Turns a gain step and a Q index into filter settings by way of measured-out tables, one for
 * boosts and one for cuts. The first filter does the main work, the second adds a small lift
 * during cuts, and the third is a fixed, slight lift. Processing does not refresh the settings, so
 * update has to be called again while the first filter glides, or the second will not follow it.
 */
#include "engine/LowFrequencyStage.h"

#include "engine/Levels.h"

namespace
{
struct StepTable
{
    std::array<float, 13> gainsDb; // by the size of the step
    std::array<float, 6> qs;       // for each Q index, at the smallest and at the largest step
};

constexpr StepTable boost { { 0.0f, 0.545361f, 1.07232f, 1.58218f, 2.10066f, 2.62467f, 3.12977f, 4.1473f, 5.13628f,
                              6.09412f, 7.03361f, 7.96297f, 8.88714f },
                            { 0.525f, 1.913f, 0.85f, 3.095f, 1.3753f, 5.001f } };

constexpr StepTable cut { { 0.0f, -0.205666f, -0.422244f, -0.650445f, -0.903576f, -1.1837f, -1.47984f, -2.16925f,
                            -2.98953f, -3.97536f, -5.19986f, -6.78459f, -8.95881f },
                          { 0.84945f, 2.002f, 1.3745f, 3.239f, 2.224f, 5.241f } };

constexpr float largestStep = 12.0f;
constexpr float narrowingPower = 5.6f;
constexpr float liftInDeepestCut = 0.20000005f;

constexpr float fixedLiftHz = 11.2f, fixedLiftQ = 0.51f, fixedLiftDb = 0.07f;

// Takes the entry at or below the position, without interpolating: 4.9 reads entry 4. Positions
// beyond the table land on its first or last entry.
float lookUp (std::span<const float> table, float position)
{
    return table[size_t (std::clamp (position, 0.0f, float (table.size() - 1)))];
}
} // namespace

void LowFrequencyStage::prepare (const juce::dsp::ProcessSpec& spec)
{
    for (auto* filter : { &firstFilter, &secondFilter, &thirdFilter })
        filter->prepare (spec);

    thirdFilter.setFrequency (fixedLiftHz);
    thirdFilter.setQ (fixedLiftQ);
    thirdFilter.setGain (toGain (fixedLiftDb));
    update();
}

void LowFrequencyStage::update()
{
    const auto boosts = gainStep > 0.0f;
    // A step of 0 takes the cut table, whose first entry is 0 dB, so only the offset remains.
    const auto& table = boosts ? boost : cut;
    const auto size = std::abs (gainStep);

    const auto gainDb = lookUp (table.gainsDb, size) + gainOffset;
    // The high power keeps Q almost still until the step is large. For a boost at Q index 0, step
    // 6 gives a narrowing of about 0.02 and a Q of about 0.55, while step 12 gives 1.913.
    const auto narrowing = std::pow (std::min (size / largestStep, 1.0f), narrowingPower);
    const auto q = juce::jmap (narrowing, lookUp (table.qs, 2 * qIndex), lookUp (table.qs, 2 * qIndex + 1));

    firstFilter.setFrequency (baseFrequency + frequencyOffset);
    firstFilter.setQ (q + qOffset);
    firstFilter.setGain (toGain (gainDb));

    // These follow where the first filter is, not where it is going.
    secondFilter.setFrequency (firstFilter.getFrequency (0));
    secondFilter.setQ (2 * firstFilter.getQ (0));

    // Without an offset, a step of -12 gives a gain of about 1.2, and -6 about 1.03.
    if (! boosts)
        secondFilter.setGain (1 + gainDb * liftInDeepestCut / cut.gainsDb.back());
}

void LowFrequencyStage::snapFilters()
{
    // This comes before the update, which copies the first filter's present frequency and Q to the
    // second.
    firstFilter.reset();
    update();
    secondFilter.reset();
    thirdFilter.reset();
}

void LowFrequencyStage::process (const SampleBlock& block)
{
    MultiModeFilter::processInSeries (thirdFilter, firstFilter, block, block);

    if (gainStep < 0.0f)
        secondFilter.process (block);
}
