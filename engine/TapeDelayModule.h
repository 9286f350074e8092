#pragma once

#include "dsp/DryWetStage.h"
#include "dsp/ModulatedDelayLine.h"
#include "engine/RegenerationComb.h"

/** A short delay whose time is swung by a sine:

        in -+-> delay -> gain -> regeneration comb -> mix -> out
            +------------------------------------------^
*/
class TapeDelayModule
{
public:
    /** Call updateParameters() after changing these. */
    struct Settings
    {
        double rateHz = 1.0;
        double depth = 0.5; // at 1, the delay swings from 0 to twice its centre
        double mix = 1.0;   // the wet share
        double delayMs = 7.0;
        double gain = 1.0;
        float regeneration = 0.0f;
        int regenerationSamples = 44100;
        bool bypassed = false;
    } settings;

    /** Starts at the present settings, but for the delay time, which glides there. */
    void prepare (const juce::dsp::ProcessSpec&);

    void updateParameters();

    /** Ends the glides of the mix and the regeneration. */
    void snapMix();

    void process (const SampleBlock&);

private:
    void processWet (const SampleBlock&);
    std::span<const float> nextDelaysMs (size_t numSamples);

    double radiansPerHz = 0.0;
    juce::dsp::Phase<double> phase;
    juce::SmoothedValue<double> rateRamp, depthRamp, gainRamp, regenerationRamp;
    std::vector<float> lfoBuffer;

    std::array<ModulatedDelayLine, 2> delayLines;
    RegenerationComb comb;
    DryWetStage mixer;
};
