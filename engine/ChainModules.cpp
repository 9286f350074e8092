/*
 * Gives the modules their fixed tuning and takes them through preparation and snapping. The
 * constructor tunes the filter bank, prepare() hands the audio format on and sets up the delays,
 * and snapToSettings() ends the glides once the settings are in place. These steps walk through
 * the same table, filterBank(), so a filter added there is tuned, prepared and reset with the
 * others.
 */
#include "engine/ChainModules.h"

namespace
{
constexpr float midDipDb = -1.21f;
} // namespace

// Holds references to the members, so a loop over the returned array acts on the real filters. The
// size in the return type has to match the table.
std::array<ChainModules::FixedFilter, 8> ChainModules::filterBank()
{
    return { {
        { lowShelfFilter, 65.406f, 0.15f },
        { highShelfFilter, 2637.02f, 0.6f },
        { speedShelfFilter, 2637.02f, 0.6f },
        { biasLowFilters[0], 150.0f, 0.5f },
        { biasLowFilters[1], 80.0f, 0.4f },
        { biasHighFilters[0], 8000.0f, 0.4f },
        { biasHighFilters[1], 12000.0f, 0.4f },
        { midDipFilter, 647.8f, 0.85f },
    } };
}

ChainModules::ChainModules()
{
    for (const auto& [filter, hz, q] : filterBank())
    {
        filter.setFrequency (hz);
        filter.setQ (q);
    }

    // -1.21 dB is a gain of about 0.87. The other filters of the bank get no gain here.
    midDipFilter.setGain (toGain (midDipDb));
}

void ChainModules::prepare (const juce::dsp::ProcessSpec& spec)
{
    dspContext.setSampleRate (spec.sampleRate);

    for (auto& band : bands)
        band.prepare (spec);

    tapeEngine.prepare (spec);

    // The rate from which an LFO glides in sets its phase for good. That of the slow one must not depend on the level
    // of whatever was played last.
    slowWowFlutter.resetModulation();
    slowWowFlutter.prepare (spec);

    fastWowFlutter.updateModulation();
    fastWowFlutter.prepare (spec);

    prepareDelays (spec);
    widener.reset();
    crossFeed.prepare (spec);
    biasFilters.prepare (spec);
    bandwidthLimiter.prepare (spec);
    dualSaturator.prepare (spec);
    hissGenerator.prepare (spec);

    for (const auto& fixed : filterBank())
        fixed.filter.prepare (spec);

    loFiBands.prepare (spec);
}

void ChainModules::prepareDelays (const juce::dsp::ProcessSpec& spec)
{
    for (auto* delay : { &delayModule, &fixedDelayModule })
    {
        delay->prepare (spec);
        delay->setModRate (0.0);
        delay->setModDepth (0.0);
        delay->setSaturation (0.0);
        delay->setDrive (0.0f);
    }

    // Together these two add 6 dB: 12 dB going in, less 6 dB coming out.
    delayModule.setInputGain (toGain (12.0f));
    delayModule.setOutputGain (toGain (-6.0f));
    delayModule.setSin3dBMixing();

    fixedDelayModule.setDelayOffsets (0.0, 0.0);
    fixedDelayModule.setFeedback (0.0);
    // With corners at 21 kHz and 1 Hz, the two filters leave the audible band almost untouched.
    fixedDelayModule.setLowPass (21000.0);
    fixedDelayModule.setHighPass (1.0);
    fixedDelayModule.setInputGain (toGain (3.0f));
    fixedDelayModule.setOutputGain (1.0f);
    fixedDelayModule.setSnapScale (30.0);
    fixedDelayModule.setBlend (0.0);
}

void ChainModules::snapToSettings()
{
    for (auto* stage : { &inputGainStage, &preTrimStage, &postTrimStage, &outputGainStage })
        stage->snapToTarget();

    slowWowFlutter.snapMix();
    fastWowFlutter.snapMix();
    delayModule.snapToSettings();
    fixedDelayModule.snapToSettings();
    snapFilters();
}

void ChainModules::snapFilters()
{
    for (const auto& fixed : filterBank())
        fixed.filter.reset();

    for (auto& band : bands)
        band.snapFilters();

    // These three have filters of their own that are not in the bank.
    tapeEngine.snapFilters();
    crossFeed.snapFilters();
    biasFilters.snapFilters();
}
