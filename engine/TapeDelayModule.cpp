/*
 * Delays the signal by a time that a sine swings, then applies a gain and the regeneration comb,
 * and mixes the result with the untouched input. updateParameters() only sets targets, which the
 * ramps approach while blocks are processed. Both channels read the same delay times, so they
 * swing together.
 */
#include "engine/TapeDelayModule.h"

#include "dsp/Simd.h"

namespace
{
using Constants = juce::MathConstants<double>;

constexpr double maximumDelaySeconds = 0.2;
constexpr float delayGlide = 0.0008317f;
constexpr double rampSeconds = 0.05, gainRampSeconds = 0.1;
} // namespace

void TapeDelayModule::prepare (const juce::dsp::ProcessSpec& spec)
{
    for (auto& line : delayLines)
    {
        line.prepare (spec, maximumDelaySeconds);
        line.setGlideCoefficient (delayGlide);
    }

    comb.prepare (spec);
    // Rounded up to whole vectors, because the sine is computed a vector at a time and may run
    // past the end of the block.
    lfoBuffer.assign (simd::toWholeVectors (spec.maximumBlockSize), 0.0f);
    radiansPerHz = Constants::twoPi / spec.sampleRate;
    phase.reset();

    // The targets have to be set first: resetting a ramp makes it jump to its target, so the
    // module starts without a glide.
    updateParameters();

    for (auto* ramp : { &rateRamp, &depthRamp, &regenerationRamp })
        ramp->reset (spec.sampleRate, rampSeconds);

    gainRamp.reset (spec.sampleRate, gainRampSeconds);
    mixer.prepare (spec);
}

void TapeDelayModule::updateParameters()
{
    const auto on = ! settings.bypassed;

    // Bypassing glides to a still delay, unity gain and a dry mix instead of cutting off. The
    // regeneration keeps its own setting.
    rateRamp.setTargetValue (on ? settings.rateHz : 0.0);
    depthRamp.setTargetValue (on ? settings.depth : 0.0);
    gainRamp.setTargetValue (on ? settings.gain : 1.0);
    mixer.setWetProportion (on ? settings.mix : 0.0);
    regenerationRamp.setTargetValue (settings.regeneration);
    comb.setLength (settings.regenerationSamples);
}

void TapeDelayModule::snapMix()
{
    mixer.snapToTarget();
    regenerationRamp.setCurrentAndTargetValue (regenerationRamp.getTargetValue());
}

void TapeDelayModule::process (const SampleBlock& block)
{
    // When nothing dry is left in the mix, the block is processed in place, which saves the copy.
    if (mixer.isFullyWet())
    {
        processWet (block);
        return;
    }

    processWet (mixer.getWetBlock (block).copyFrom (block));
    mixer.process (block);
}

void TapeDelayModule::processWet (const SampleBlock& block)
{
    const auto length = block.getNumSamples();
    const auto delaysMs = nextDelaysMs (length);

    for (size_t channel = 0; channel < block.getNumChannels(); ++channel)
        delayLines[channel].process (channelOf (block, channel), delaysMs);

    // The ramp is advanced by the whole block and its end value applies to all of it, so the gain
    // moves in steps of a block.
    if (const auto gain = gainRamp.skip (int (length)); gain != 1.0)
        block.multiplyBy (gain);

    comb.process (block, float (regenerationRamp.skip (int (length))));
}

/** The LFO. Its rate glides from sample to sample, its depth from block to block. */
std::span<const float> TapeDelayModule::nextDelaysMs (size_t numSamples)
{
    const auto lfo = std::span (lfoBuffer).first (numSamples);

    // The phase runs from 0 up to two pi, and taking off pi centres the angle around zero for the
    // sine.
    for (auto& angle : lfo)
        angle = float (phase.advance (radiansPerHz * rateRamp.getNextValue()) - Constants::pi);

    const auto centre = float (settings.delayMs);
    // A centre of 7 ms and a depth of 0.5 give a swing of 3.5 ms, so the delay moves between 3.5
    // and 10.5 ms.
    const auto swing = centre * float (depthRamp.skip (int (numSamples)));

    simd::transformFloats (std::span (lfoBuffer).first (simd::toWholeVectors (numSamples)),
                           [=] (simd::Floats angle) { return centre + swing * xsimd::sin (angle); });
    return lfo;
}
