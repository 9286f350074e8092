/*
 * Applies one tone control as a shelf, an added band or a pair of peaks, as the mode says. For
 * each block copyBand() has to come first, to take the band from the untouched signal; process()
 * then changes the block in place. tune() and setDrift() reach the filters of the idle modes too,
 * so these stay in tune.
 */
#include "engine/FilterGroup.h"

namespace
{
constexpr float bandPassQ = 0.4f;

// The peaks reach these values at the full amount.
constexpr float fullAmount = 1.2f;
constexpr float widestDipQ = 0.84945f, narrowestDipQ = 2.002f;
constexpr float fullDip = 0.6f, fullLift = 0.20000005f;
} // namespace

FilterGroup::FilterGroup (MultiModeFilter::Type shelfType, float shelfQ) : shelf (shelfType)
{
    shelf.setQ (shelfQ);
    bandPass.setQ (bandPassQ);
}

void FilterGroup::prepare (const juce::dsp::ProcessSpec& spec)
{
    for (auto* filter : allFilters())
        filter->prepare (spec);

    bandCopy.prepare (spec);
}

void FilterGroup::snapFilters()
{
    for (auto* filter : allFilters())
        filter->reset();
}

void FilterGroup::tune (float newAmount, float hz)
{
    amount = newAmount;
    const auto share = amount / fullAmount;

    for (auto* filter : allFilters())
        filter->setFrequency (hz);

    // An amount of 0.6 is a share of 0.5: the shelf gain is 1.6, the dip has a Q of about 1.43 and
    // a gain of 0.7, and the lift has a gain of 1.1.
    shelf.setGain (1 + amount);
    firstPeak.setQ (juce::jmap (share, widestDipQ, narrowestDipQ));
    firstPeak.setGain (1 - share * fullDip);
    secondPeak.setQ (2 * firstPeak.getQ (0));
    secondPeak.setGain (1 + share * fullLift);
}

void FilterGroup::setDrift (double offset)
{
    for (auto* filter : allFilters())
    {
        filter->setFrequencyModulation (offset);
        filter->setQModulation (offset);
        filter->setGainModulation (offset);
    }
}

void FilterGroup::copyBand (const ConstSampleBlock& block)
{
    // Without a band to copy, the glides still move on, so the filter is not left behind at old
    // settings.
    if (addsBand())
        bandPass.process (block, bandCopy.shapedLike (block));
    else
        bandPass.advanceGlides();
}

void FilterGroup::process (const SampleBlock& block)
{
    if (mode == Mode::shelf)
    {
        shelf.process (block);
    }
    else if (addsBand())
    {
        // Relies on copyBand() having run for this block with the same mode and amount.
        block.addProductOf (bandCopy.shapedLike (block), double (amount));
    }
    else if (mode == Mode::twoPeaks)
    {
        firstPeak.process (block);
        secondPeak.process (block);
    }
}
