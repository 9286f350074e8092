/*
 * Filters the key, measures it, and moves the peak filter's gain once per block before the audio
 * passes through. The detector yields a sum of gains in decibels for each channel, which
 * followKey() turns into a running average and adds to the static gain. That average carries over
 * from block to block.
 */
#include "engine/SubProcessor.h"

#include "engine/Levels.h"

namespace
{
constexpr float meterHoldMs = 10.0f;
constexpr float meterRampMs = 600.0f;
} // namespace

void SubProcessor::prepare (const juce::dsp::ProcessSpec& spec)
{
    for (auto* filter : { &peakFilter, &keyLowPass, &keyHighPass })
        filter->prepare (spec);

    keyBuffer.prepare (spec);
    detector.prepare (spec);

    gainHolder.setRampMs (meterRampMs);
    gainHolder.setHoldMs (meterHoldMs);
    gainHolder.prepare (spec);
}

void SubProcessor::snapFilters()
{
    // The running averages and the meter are left as they are.
    for (auto* filter : { &peakFilter, &keyLowPass, &keyHighPass })
        filter->reset();
}

void SubProcessor::setParameter (BandSlot slot, float value)
{
    switch (slot)
    {
        case BandSlot::on: peakFilter.setBypassed (value == 0.0f); break;
        case BandSlot::frequency: peakFilter.setFrequency (value); break;
        case BandSlot::q: peakFilter.setQ (value); break;
        case BandSlot::direction: cutsWithLevel = value == 1.0f; break;
        case BandSlot::threshold: detection.thresholdDb = value; break;
        case BandSlot::release: detection.release = value; break;
        case BandSlot::attack: detection.attack = value; break;
        case BandSlot::knee: detection.kneeDb = value; break;
        case BandSlot::ratio: detection.ratio = value; break;
        case BandSlot::keyLowPass: keyLowPass.setFrequency (value); break;
        case BandSlot::keyHighPass: keyHighPass.setFrequency (value); break;
        case BandSlot::solo: solo = value != 0.0f; break;

        case BandSlot::gain:
            // Kept in decibels too, because followKey() adds the average to it for every block.
            // The gain set on the filter here lasts only until then.
            staticGainDb = value;
            peakFilter.setGain (toGain (value));
            break;
    }
}

void SubProcessor::process (const SampleBlock& block, const ConstSampleBlock& key)
{
    const auto filteredKey = keyBuffer.shapedLike (key);
    MultiModeFilter::processInSeries (keyLowPass, keyHighPass, key, filteredKey);

    // The meter is fed before followKey() sets new gains, so it shows the ones set before this
    // block.
    gainHolder.push (getShownGainDb (block), int (block.getNumSamples()));
    followKey (filteredKey);
    peakFilter.process (block);

    // Solo replaces the output only at the end, so the filter and its gain keep following the
    // signal meanwhile.
    if (solo)
        block.copyFrom (filteredKey);
}

void SubProcessor::followKey (const ConstSampleBlock& filteredKey)
{
    detector.setParameters (detection);
    const auto sumsDb = detector.sumGainsDb (filteredKey);

    const auto nextGain = [&] (size_t channel)
    {
        // The previous average counts as one more sample, so very short blocks still move smoothly.
        auto& averageDb = averagesDb[channel];
        // With 99 samples at -6 dB each and a previous average of -2 dB, this is (-594 - 2) / 100
        // = -5.96 dB. With a single sample the old average would weigh half.
        averageDb = (sumsDb[channel] + averageDb) / double (filteredKey.getNumSamples() + 1);

        // A static gain of 2 dB and an average of -6 dB give -4 dB if the band cuts with level,
        // and 8 dB if not.
        return float (toGain (staticGainDb + (cutsWithLevel ? averageDb : -averageDb)));
    };

    peakFilter.setGain (nextGain (0), nextGain (1));
}

float SubProcessor::getShownGainDb (const ConstSampleBlock& block) const
{
    const auto leftDb = toDecibels (peakFilter.getGain (0));
    const auto rightIsSilent =
        block.getNumChannels() == 2 && std::ranges::all_of (channelOf (block, 1), [] (double x) { return x == 0.0; });

    // Left at -6 dB and right at 0 dB show as -3 dB when each right sample is exactly zero.
    // Otherwise, and for mono, the left gain alone is shown.
    return rightIsSilent ? (leftDb + toDecibels (peakFilter.getGain (1))) * 0.5f : leftDb;
}
