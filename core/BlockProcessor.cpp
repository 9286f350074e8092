/*
 * Carries the host's audio through the chain in double precision and writes it back in place. A
 * call to process() sets the controls that hold for the whole block and cuts it into slices that
 * fit the work buffer. Each slice first takes up the changed settings, then passes the bypass
 * delay, the input stages and the rest of the chain, with meters at both ends.
 */
#include "core/BlockProcessor.h"

#include "core/ParameterDispatch.h"
#include "core/ProcessWideSettings.h"

namespace
{
/** A NaN or an infinity would stay in the filters for good, and so would a number whose square overflows. */
template <typename Sample>
double orSilence (Sample sample)
{
    constexpr auto loudest = Sample (1.0e9); // +180 dBFS
    // A NaN fails this comparison too, so it takes the same way to silence as an infinity.
    return double (std::abs (sample) <= loudest ? sample : Sample());
}

Tape toTape (const TapeSwitches::Positions& positions)
{
    return { positions.appliedFormulaSwitch ? TapeFormula::type900 : TapeFormula::type456,
             positions.appliedIpsSwitch ? TapeSpeed::ips30 : TapeSpeed::ips15 };
}
} // namespace

void BlockProcessor::prepare (const juce::dsp::ProcessSpec& spec)
{
    const auto canRun = spec.numChannels > 0 && spec.sampleRate > 0.0;
    // A format that cannot run leaves the buffer with no channels, and forEachSlice() then returns
    // before it touches the host's audio.
    workBuffer.setSize (canRun ? int (spec.numChannels) : 0, int (spec.maximumBlockSize));

    if (! canRun)
        return;

    silence.prepare (spec);
    bypassDelay.setDelay (spec, WowFlutterModule::getLatency (spec.sampleRate));
    inputMeters.prepareMeters (spec);
    outputMeters.prepareMeters (spec);

    chain.prepare (spec);
    // The waiting settings go in before the chain settles, so that it starts at them instead of
    // moving towards them.
    applyChanges();
    chain.settle();
}

template <typename Sample>
void BlockProcessor::process (juce::AudioBuffer<Sample>& buffer, HostState host)
{
    const juce::ScopedNoDenormals noDenormals;

    if (host.offline)
        tapeSwitches.skipFade();

    chain.controls.fadeGain = host.offline ? 1.0f : tapeSwitches.getFadeGain();
    // Dimming needs both the process-wide setting and a stopped transport.
    chain.controls.hissDimmed = gHissDim != 0.0f && ! host.playing;

    forEachSlice (buffer,
                  [this, offline = host.offline] (SampleBlock slice) { processBlockInternal (slice, offline); });
}

template <typename Sample>
void BlockProcessor::processBypassed (juce::AudioBuffer<Sample>& buffer)
{
    // No changes are taken up here, so parameters set in the meantime stay flagged until process()
    // runs again.
    forEachSlice (buffer, [this] (SampleBlock slice) { bypassDelay.process (slice, mirrors.hasLatency()); });
}

/** Hands the buffer on in double precision, in pieces no longer than the host promised. */
template <typename Sample, typename Function>
void BlockProcessor::forEachSlice (juce::AudioBuffer<Sample>& buffer, Function&& processSlice)
{
    const auto numChannels = std::min (buffer.getNumChannels(), workBuffer.getNumChannels());

    if (numChannels == 0)
        return;

    // With 512 samples prepared, a block of 1200 runs as slices of 512, 512 and 176.
    for (int start = 0; start < buffer.getNumSamples(); start += workBuffer.getNumSamples())
    {
        const auto length = std::min (workBuffer.getNumSamples(), buffer.getNumSamples() - start);

        for (int channel = 0; channel < numChannels; ++channel)
        {
            const auto* input = buffer.getReadPointer (channel, start);
            std::transform (input, input + length, workBuffer.getWritePointer (channel), orSilence<Sample>);
        }

        processSlice (SampleBlock (workBuffer.getArrayOfWritePointers(), size_t (numChannels), size_t (length)));

        for (int channel = 0; channel < numChannels; ++channel)
        {
            const auto* output = workBuffer.getReadPointer (channel);
            std::transform (output, output + length, buffer.getWritePointer (channel, start),
                            [] (double sample) { return Sample (sample); });
        }
    }
}

void BlockProcessor::applyChanges()
{
    mirrors.takeChanges ([this] (Param param) { dispatchParameter (param, mirrors, chain); });

    if (const auto positions = tapeSwitches.takeApplied())
        chain.applyTapeSwitches (toTape (*positions), positions->appliedTapeSwitch);
}

void BlockProcessor::processBlockInternal (SampleBlock block, bool offline)
{
    applyChanges();

    const auto bypassed = mirrors.isOn (Param::bypass);
    // The delay has to see the slice before the chain does, because the chain works in place and
    // would leave it no dry signal.
    bypassDelay.process (block, bypassed && mirrors.hasLatency());

    // The machine runs on while it is bypassed, so that old echoes have died away when it comes back.
    processMetered (bypassed ? silence.shapedLike (block).clear() : block, offline);
}

void BlockProcessor::processMetered (SampleBlock block, bool offline)
{
    // Read once for the slice: if the setting changed between the two tests below, the input could
    // be metered twice or not at all. While the plug-in is bypassed, both meters are given the
    // silent block.
    const auto meterAfterInputStages = gRawInputMeter != 0.0f;

    if (! meterAfterInputStages)
        inputMeters.updateRmsLevel (block, offline);

    chain.processInputStages (block);

    if (meterAfterInputStages)
        inputMeters.updateRmsLevel (block, offline);

    chain.processChain (block);
    outputMeters.updateRmsLevel (block, offline);
}

// The templates are defined in this file alone, so other files can link only to the precisions
// named here.
template void BlockProcessor::process (juce::AudioBuffer<float>&, HostState);
template void BlockProcessor::process (juce::AudioBuffer<double>&, HostState);
template void BlockProcessor::processBypassed (juce::AudioBuffer<float>&);
template void BlockProcessor::processBypassed (juce::AudioBuffer<double>&);
