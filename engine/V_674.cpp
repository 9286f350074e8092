/*
 * Runs an echo on a wet copy of each block and then blends it with the dry signal. prepare() has
 * to come before setDelayOffsets(), which converts seconds with the sample rate stored there.
 * Delay times, tone and blend are targets to glide to, and snapToSettings() ends the glides of the
 * delays and the blend. process() reads the blend but does not move it on, so advanceBlend() must
 * be called for each block too.
 */
#include "engine/V_674.h"

namespace
{
using Designs = juce::dsp::IIR::ArrayCoefficients<double>;

constexpr double blendRampSeconds = 0.01f;
constexpr double clipperThresholdDb = -3.0, clipperKneeDb = 3.0;
constexpr double toneGlide = 0.1, toneStartHz = 100.0;
} // namespace

void V_674::ToneFilter::prepare (const juce::dsp::ProcessSpec& spec)
{
    smoother.prepare (spec);
    smoother.setTime (toneGlide);
    smoother.setCurrentValue (toneStartHz);
    filter.reset();
    // process() keeps the cut-off at 1 Hz or more, so 0 never matches and the first block designs
    // the filter for the new rate.
    designedHz = 0.0;
}

void V_674::ToneFilter::process (const SampleBlock& block, double rate)
{
    // The upper limit keeps the design below half the sample rate: 19,845 Hz at 44.1 kHz.
    const auto hz = std::clamp (smoother.process (targetHz), 1.0, 0.45 * rate);

    // Coefficients are worked out again only while the cut-off moves.
    if (std::exchange (designedHz, hz) != hz)
        filter.setCoefficients (design (rate, hz));

    filter.process (block);
}

//======================================================================================================================
V_674::V_674 (stk::DSPContext& context)
    : offsets { stk::DelayL (context, 0.0, 1), stk::DelayL (context, 0.0, 1) },
      delays { stk::BBDelay (context, maximumDelaySeconds), stk::BBDelay (context, maximumDelaySeconds) },
      lowPass (Designs::makeLowPass, 10000.0),
      highPass (Designs::makeHighPass, 10.0),
      saturator (context)
{
    clipper.setThreshold (clipperThresholdDb);
    clipper.setKnee (clipperKneeDb);
}

void V_674::prepare (const juce::dsp::ProcessSpec& spec)
{
    sampleRate = spec.sampleRate;

    for (auto& offset : offsets)
    {
        offset.prepare (spec);
        offset.setSmoothing (true);
        // One second, the longest offset that setDelayOffsets() lets through.
        offset.setMaximumDelay (size_t (std::ceil (sampleRate)));
        offset.clear();
    }

    for (auto& delay : delays)
    {
        delay.prepare (spec);
        delay.setMix (1.0);
        delay.clear();
    }

    lowPass.prepare (spec);
    highPass.prepare (spec);

    blend.reset (sampleRate, blendRampSeconds);
    blend.setCurrentAndTargetValue (1.0);
    mixer.prepare (spec);
}

void V_674::snapToSettings()
{
    for (auto& offset : offsets)
        offset.snapToTarget();

    for (auto& delay : delays)
        delay.snapToTargets();

    // The blend jumps first, since the mixer takes its target from the blend's current value and
    // then snaps to it.
    blend.setCurrentAndTargetValue (blend.getTargetValue());
    updateMixer();
    mixer.snapToTarget();
}

void V_674::setDelayTimes (double left, double right)
{
    delays[0].setDelayTime (left);
    delays[1].setDelayTime (right);
}

void V_674::setDelayOffsets (double left, double right)
{
    // Never less than one sample: at 48 kHz, 0 seconds gives 1 sample and 0.5 gives 24,000.
    offsets[0].setTargetDelay (std::clamp (left * sampleRate, 1.0, sampleRate));
    offsets[1].setTargetDelay (std::clamp (right * sampleRate, 1.0, sampleRate));
}

void V_674::forBothDelays (void (stk::BBDelay::*set) (double), double value)
{
    for (auto& delay : delays)
        (delay.*set) (value);
}

void V_674::process (const SampleBlock& block)
{
    const auto wet = mixer.getWetBlock (block).copyFrom (block);
    inputGain.process (wet);

    // Each channel has its own offset and delay, so a block may have two channels at most.
    for (size_t channel = 0; channel < wet.getNumChannels(); ++channel)
    {
        offsets[channel].tickChannel (wet, channel);
        delays[channel].tickChannel (wet, channel);
    }

    lowPass.process (wet, sampleRate);
    highPass.process (wet, sampleRate);
    saturator.process (wet);
    outputGain.process (wet);
    clipper.process (wet);

    updateMixer();
    mixer.process (block);
}
