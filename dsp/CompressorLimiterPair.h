#pragma once

#include "dsp/EnvelopeCompressor.h"

/** A fixed 4:1 compressor from -1 dB, followed by a limiter with an all but instant attack. */
class CompressorLimiterPair
{
public:
    CompressorLimiterPair();

    void prepare (const juce::dsp::ProcessSpec&);
    void reset();

    /** Of the limiter; 0 dB unless set. Setting the same value again costs nothing. */
    void setThreshold (double decibels);

    /** Of the limiter, as a time of Ballistics at 100 Hz; 100 unless set. */
    void setRelease (double time);

    void process (const SampleBlock&);

private:
    EnvelopeCompressor compressor, limiter;
};
