/*
 * Takes blocks in place through the stages of a tape machine. processChain() chooses between the
 * electronics alone and the whole tape path, which runs the record side, the transport and the
 * playback side in that order; output gain and polarity follow on both. The formula model runs in
 * the middle of the record side, and stages after it read its parameters to decide whether and
 * where they work. The shelves run at one of several places, chosen by a control.
 */
#include "engine/AudioChain.h"

namespace
{
// The 456 formula is recorded this much lower and played back this much higher. The 900 is not trimmed, but the stages
// keep their setting for when the formula changes.
constexpr PerTape<float> trimDb { 4.5f, 9.0f, 4.5f, 9.0f };

// Fixed offsets on either side of the tape. The second entries, -0.9 and 0.45 dB, leave the signal
// 0.45 dB lower in all.
constexpr PerTape<double> recordLevelDb { 0.0, -0.9, -0.3, -0.9 };
constexpr PerTape<double> playbackLevelDb { -0.3, 0.45, -0.3, -0.3 };
constexpr PerTape<float> speedShelfGain { 1.01601f, 1.0f, 1.0f, 1.0f };
} // namespace

void AudioChain::prepare (const juce::dsp::ProcessSpec& spec)
{
    modules.prepare (spec);
    formulaModel.prepare (spec);
    keyBuffer.prepare (spec);
    // Gives the switched-through path the latency of the wow and flutter stage, which it does not
    // run.
    throughDelay.setDelay (spec, WowFlutterModule::getLatency (spec.sampleRate));
    // Makes the next run of the model snap the filters instead of letting them glide.
    modelHasRun = false;
}

void AudioChain::applyTapeSwitches (Tape newTape, bool switchedThrough)
{
    tape = newTape;
    through = switchedThrough;

    formulaModel.resetWindow();
    // The two trims are equal and opposite, so they cancel in level and only change how hard the
    // stages between them are driven.
    modules.preTrimStage.setGain (toGain (-trimDb[tape]));
    modules.postTrimStage.setGain (toGain (trimDb[tape]));
    modules.speedShelfFilter.setGain (speedShelfGain[tape]);
}

//======================================================================================================================
void AudioChain::processInputStages (const SampleBlock& block)
{
    modules.inputGainStage.process (block);

    // The same control is tested again on both paths of processChain(), where it must not have
    // changed, or the block would meet the shelves twice or not at all.
    if (controls.shelvesBeforeTape)
        processShelves (block);
}

void AudioChain::processChain (const SampleBlock& block)
{
    // Both blends advance once per block on either path, even if their modules are not processed,
    // so they keep time while switched through.
    modules.delayModule.advanceBlend (block.getNumSamples());
    modules.fixedDelayModule.advanceBlend (block.getNumSamples());
    // Called on both paths, and told by the flag whether its delay is wanted.
    throughDelay.process (block, through && controls.modulationHasLatency);

    if (through)
        processThrough (block);
    else
        processOverTape (block);

    modules.outputGainStage.process (block);

    if (! through && controls.fadeGain != 1.0f)
        block.multiplyBy (controls.fadeGain);

    if (controls.flipPolarity)
        block.negate();
}

/** The electronics alone, as the tape last left them, but with the limiter's threshold at 0 dB. */
void AudioChain::processThrough (const SampleBlock& block)
{
    formulaModel.setInternalParameter (InternalParameter::limiterThreshold, 0.0f);

    modules.crossFeed.process (block);
    processBandwidthLimiter (block);

    if (! controls.shelvesBeforeTape)
        processShelves (block);
}

void AudioChain::processOverTape (const SampleBlock& block)
{
    // Must be decided as it is after the playback side. One trim without the other would shift the
    // level by up to 9 dB.
    if (isTrimmed())
        modules.preTrimStage.process (block);

    processRecordSide (block);
    processTransport (block);
    processPlaybackSide (block);

    // Added after the limiter and the widener, which do not touch it, but before the second trim,
    // which raises it with the signal. Dimmed hiss still runs, with an amount of 0.
    if (controls.hissAmount > 0.0f)
        modules.hissGenerator.process (block, controls.selectedTape, controls.hissDimmed ? 0.0 : controls.hissAmount);

    if (isTrimmed())
        modules.postTrimStage.process (block);

    applyDecibels (block, playbackLevelDb[tape]);
}

void AudioChain::processRecordSide (const SampleBlock& block)
{
    // Taken before anything alters the block, so that every band is keyed by the same signal,
    // whatever the lo-fi stage and the bands before it have done.
    const auto key = keyBuffer.copyOf (block);

    if (controls.loFiOn)
        modules.loFiBands.process (block);

    applyDecibels (block, recordLevelDb[tape]);

    for (auto& band : modules.bands)
        band.process (block, key);

    // Has to run before the test of engineOn below and before the playback side, so that they use
    // this block's parameters.
    runFormulaModel (block);

    if (controls.highBiasOn)
        for (auto& filter : modules.biasHighFilters)
            filter.process (block);

    if (formulaModel.get (InternalParameter::engineOn) != 0.0f)
        modules.tapeEngine.process (block);
}

void AudioChain::processTransport (const SampleBlock& block)
{
    (controls.slowModulation ? modules.slowWowFlutter : modules.fastWowFlutter).process (block);

    if (controls.delayOn)
        modules.delayModule.process (block);

    // Runs until its blend has faded out completely, so that switching it off does not cut the
    // sound short.
    if (! modules.fixedDelayModule.isMixedOut())
        modules.fixedDelayModule.process (block);
}

void AudioChain::processPlaybackSide (const SampleBlock& block)
{
    modules.crossFeed.process (block);

    if (controls.lowBiasOn)
        for (auto& filter : modules.biasLowFilters)
            filter.process (block);

    modules.biasFilters.process (block);
    modules.dualSaturator.process (block);
    modules.midDipFilter.process (block);

    // The limiter has not yet run on this block, so the gain reduction is the one it reached
    // before. Moving this line below the limiter would change the timing.
    modules.widener.updateSideGain (modules.bandwidthLimiter.getGainReductionDb());
    // Of this call and the late one at most one has an effect, as the model's parameter can match
    // only one position.
    processWidener (WidenerPosition::early, block);
    processBandwidthLimiter (block);
    modules.speedShelfFilter.process (block);

    if (! controls.shelvesBeforeTape)
        processShelves (block);

    processWidener (WidenerPosition::late, block);
}

//======================================================================================================================
void AudioChain::runFormulaModel (const ConstSampleBlock& block)
{
    // Only reads the audio; what it changes are the parameters and the filters that it tunes.
    formulaModel.updateFormulaModel (block, tape);

    // Until now the filters that the model tunes have had no values worth gliding from.
    if (! std::exchange (modelHasRun, true))
        modules.snapFilters();
}

void AudioChain::processShelves (const SampleBlock& block)
{
    if (controls.lowShelfOn)
        modules.lowShelfFilter.process (block);

    if (controls.highShelfOn)
        modules.highShelfFilter.process (block);
}

void AudioChain::processBandwidthLimiter (const SampleBlock& block)
{
    if (formulaModel.get (InternalParameter::limiterOn) != 0.0f)
        modules.bandwidthLimiter.process (block);
}

void AudioChain::processWidener (WidenerPosition position, const SampleBlock& block)
{
    // The parameter is a float that holds the number of a position, so it is compared with the
    // enum value converted to float.
    if (formulaModel.get (InternalParameter::widenerPosition) == float (position))
        modules.widener.process (block);
}
