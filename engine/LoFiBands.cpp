/*
 * Runs a block through two shelves and a peak in series, then trims the level. The range moves at
 * most one shelf away from its outermost frequency. Preparing puts both shelves back there, so the
 * range has to be set again afterwards.
 */
#include "engine/LoFiBands.h"

#include "engine/Levels.h"

namespace
{
constexpr double lowestLowCutHz = 95.0, highestHighCutHz = 5000.0, peakHz = 800.0;
constexpr double cutGain = -0.5, peakGain = 0.63;
constexpr double trimDb = -3.0;
} // namespace

void LoFiBands::prepare (const juce::dsp::ProcessSpec& spec)
{
    const auto setUp = [&spec] (API5500& band, API5500::Type type, double hz, double gain)
    {
        band.setType (type);
        band.prepare (spec);
        band.setUseSmoothedGain (true);
        band.setFrequency (hz);
        band.setGain (gain);
    };

    setUp (lowShelf, API5500::Type::lowShelf, lowestLowCutHz, cutGain);
    setUp (highShelf, API5500::Type::highShelf, highestHighCutHz, cutGain);
    setUp (peak, API5500::Type::peak, peakHz, peakGain);
}

void LoFiBands::setRange (float range)
{
    // A range of 5 puts the low shelf at 548 Hz. The mapping does not clamp, so 12 would give
    // about 1181 Hz.
    lowShelf.setFrequency (range >= 0 ? juce::jmap<double> (range, 0, 10, 96, 1000) : lowestLowCutHz);
    highShelf.setFrequency (range <= 0 ? juce::jmap<double> (range, -10, 0, 500, highestHighCutHz) : highestHighCutHz);
}

void LoFiBands::process (const SampleBlock& block)
{
    lowShelf.process (block);
    highShelf.process (block);
    peak.process (block);
    applyDecibels (block, trimDb);
}
