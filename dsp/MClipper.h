#pragma once

#include "dsp/SampleBlock.h"

/** A clipper that rounds off positive peaks with a soft knee and cuts negative ones hard. */
class MClipper
{
public:
    MClipper() { updateLevels(); }

    /** 0 dB unless set. */
    void setThreshold (double decibels);

    /** The full width, centred on the threshold; 10 dB unless set. 0 switches the knee off. */
    void setKnee (double decibels);

    void setOutputGain (double decibels) { outputGain = juce::Decibels::decibelsToGain (decibels); }

    void process (const SampleBlock&) const;

private:
    void updateLevels();
    double knee (double x) const;
    double clip (std::span<double>) const;
    void catchOvers (std::span<double>, double firstOvershootDb) const;
    double overshootDb (double x) const;

    double thresholdDb = 0, kneeDb = 10, outputGain = 1;
    double ceiling = 0, kneeStart = 0, kneeEnd = 0;
};
