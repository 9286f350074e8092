#pragma once

#include "core/LevelMeters.h"
#include "core/ParameterMirrors.h"
#include "core/TapeSwitches.h"
#include "engine/AudioChain.h"

/** The audio side of the plug-in: it brings the latest settings and the host's blocks to the chain, and meters and
    bypasses it.

    A block may have any length and either precision. Until a preparation has given a sample rate, it is left as it is.
*/
class BlockProcessor
{
public:
    struct HostState
    {
        bool playing, offline;
    };

    BlockProcessor (ParameterMirrors& mirrorsIn, TapeSwitches& switches) : mirrors (mirrorsIn), tapeSwitches (switches)
    {
    }

    /** The chain starts out standing at the settings that are waiting for it. */
    void prepare (const juce::dsp::ProcessSpec&);

    template <typename Sample>
    void process (juce::AudioBuffer<Sample>&, HostState);

    /** Only delays the block by the plug-in's latency. */
    template <typename Sample>
    void processBypassed (juce::AudioBuffer<Sample>&);

    // Any thread may read the meters, and read and reset the gain holders of the chain's bands.
    LevelMeters inputMeters, outputMeters;
    AudioChain chain;

private:
    template <typename Sample, typename Function>
    void forEachSlice (juce::AudioBuffer<Sample>&, Function&& processSlice);

    void applyChanges();
    void processBlockInternal (SampleBlock, bool offline);
    void processMetered (SampleBlock, bool offline);

    ParameterMirrors& mirrors;
    TapeSwitches& tapeSwitches;

    juce::AudioBuffer<double> workBuffer;
    ScratchBuffer silence;
    FifoDelay bypassDelay;
};
