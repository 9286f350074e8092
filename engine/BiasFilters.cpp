/*
 * Shapes the low end with a peak, two dips and a high-pass, tuned together from one base
 * frequency. The setters store a value and raise needsUpdate; the next process() or snapFilters()
 * then works out all the filters at once. The block is filtered in place.
 */
#include "engine/BiasFilters.h"

namespace
{
constexpr float peakQ = 0.55f, highPassQ = 0.707f;
constexpr float dipSpacing = 1.618f;      // the dips lie this factor above and below the peak
constexpr float upperDipAloneHz = 16.18f; // while there is no peak
constexpr float highPassShare = 0.2f;     // of the base frequency
constexpr float amountPerLowBias = 0.3135f;
constexpr float dipDbPerAmount = -0.05f;

/** The higher the bump lies, the smaller it is. */
float peakGainAt (float hz)
{
    return juce::jmap (hz, 10.0f, 45.0f, 1.7f, 1.214f);
}
} // namespace

BiasFilters::BiasFilters()
{
    biasPeakFilter.setQ (peakQ);
    biasHighPass.setQ (highPassQ);
    biasStageLower.qIndex = 0;
    biasStageLower.gainStep = 0;
}

void BiasFilters::prepare (const juce::dsp::ProcessSpec& spec)
{
    biasPeakFilter.prepare (spec);
    biasHighPass.prepare (spec);
    biasStageUpper.prepare (spec);
    biasStageLower.prepare (spec);
    updateBiasFilters();
}

void BiasFilters::snapFilters()
{
    // Comes first, so that the resets end the glides at the settings stored last.
    updateBiasFilters();
    biasPeakFilter.reset();
    biasHighPass.reset();
    biasStageUpper.snapFilters();
    biasStageLower.snapFilters();
}

void BiasFilters::setEnabled (bool enabled)
{
    biasPeakFilter.setBypassed (! enabled);
    biasHighPass.setBypassed (! enabled);
    needsUpdate = true;
}

void BiasFilters::updateBiasFilters()
{
    biasPeakFilter.setFrequency (baseFrequency);
    biasPeakFilter.setGain (peakGainAt (baseFrequency));
    biasHighPass.setFrequency (highPassShare * baseFrequency);

    // Depends on the bypass state, so setEnabled() has to ask for an update too.
    biasStageUpper.baseFrequency = biasPeakFilter.isBypassed() ? upperDipAloneHz : baseFrequency * dipSpacing;
    biasStageUpper.update();

    // An amount of 70 gives a dip of -3.5 dB. A low bias of 2 makes the factor 0.373, which leaves
    // about -1.3 dB. From about 3.2 up the factor is negative, and the clamp holds the dip next to
    // 0 dB.
    const auto biasedAmount = std::clamp (amount * (1 - amountPerLowBias * lowBias), 0.001f, 100.0f);
    biasStageLower.baseFrequency = baseFrequency / dipSpacing;
    biasStageLower.gainOffset = dipDbPerAmount * biasedAmount;
    biasStageLower.update();

    needsUpdate = false;
}

void BiasFilters::process (const SampleBlock& block)
{
    if (needsUpdate)
        updateBiasFilters();

    biasPeakFilter.process (block);
    biasStageUpper.process (block);

    // Tests the amount as set, since the clamped one is never 0.
    if (! biasPeakFilter.isBypassed() && amount != 0.0f)
        biasStageLower.process (block);

    biasHighPass.process (block);
}
