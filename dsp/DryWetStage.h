#pragma once

#include "dsp/SampleBlock.h"

/** A dry/wet mixer with a buffer for the wet signal. Fully wet and linear unless set; changes glide for 50 ms. */
class DryWetStage
{
public:
    using MixingRule = juce::dsp::DryWetMixingRule;

    DryWetStage() { prepare ({ 44100.0, 4096, 2 }); }

    void prepare (const juce::dsp::ProcessSpec&);

    /** Ends the glide. */
    void snapToTarget();

    /** Both are limited to 0 to 1. */
    void setWetProportion (double);
    void setDryProportion (double share) { setWetProportion (1 - share); }

    void setMixingRule (MixingRule rule) { mixer.setMixingRule (rule); }

    /** While one of these holds, the mix is that signal alone, and process() may be left out. */
    bool isFullyDry() const { return wetProportion == 0 && glideSamplesLeft == 0; }
    bool isFullyWet() const { return wetProportion == 1 && glideSamplesLeft == 0; }

    /** Where to put the wet signal that goes with this dry block, which must be no larger than prepared. */
    SampleBlock getWetBlock (const ConstSampleBlock& dry);

    /** Replaces the dry block by its mix with the wet block. */
    void process (const SampleBlock& dry);

private:
    juce::AudioBuffer<double> wetBuffer;
    juce::dsp::DryWetMixer<double> mixer;
    double wetProportion = 1;
    int glideLength = 0, glideSamplesLeft = 0;
};
