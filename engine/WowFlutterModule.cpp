/*
 * Turns wow and flutter percentages into the depth and rate of the underlying tape delay; each
 * setter changes `settings` and then calls updateParameters().
 */
#include "engine/WowFlutterModule.h"

namespace
{
constexpr float minimumDepth = 0.0394f;
constexpr float minimumRateHz = 1.88f;
} // namespace

void WowFlutterModule::prepare (const juce::dsp::ProcessSpec& spec)
{
    settings.delayMs = modulationLatencyMs;
    // Short blocks still get the full latency, 52 samples at 48 kHz.
    settings.regenerationSamples = std::max (int (spec.maximumBlockSize), getLatency (spec.sampleRate));
    settings.mix = 1.0;

    TapeDelayModule::prepare (spec);
    updateModulation();
}

void WowFlutterModule::setWow (float percent)
{
    wow = percent;
    updateModulation();
}

void WowFlutterModule::setFlutter (float percent)
{
    flutter = percent;
    updateModulation();
}

void WowFlutterModule::setBypassed (bool shouldBeBypassed)
{
    settings.bypassed = shouldBeBypassed;
    updateParameters();
}

void WowFlutterModule::setMix (double wetShare)
{
    settings.mix = wetShare;
    updateParameters();
}

void WowFlutterModule::updateModulation()
{
    // Zero percent still leaves a little movement. In the wide range, 50 % of wow gives a depth of
    // 0.5197.
    settings.depth = juce::jmap (wow, 0.0f, 100.0f, minimumDepth, range.maximumDepth);
    settings.rateHz = juce::jmap (flutter, 0.0f, 100.0f, minimumRateHz, range.maximumRateHz);
    updateParameters();
}
