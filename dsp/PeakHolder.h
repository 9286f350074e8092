#pragma once

#include <juce_dsp/juce_dsp.h>

#include <atomic>

/** Holds a gain in dB for a meter: takes a value further from 0 dB at once, keeps it a moment, then ramps back. */
class PeakHolder
{
public:
    /** The time of the way back; 1000 ms unless set. Drops the held value. Not while audio is running. */
    void setRampMs (float);

    /** 1000 ms unless set. Not while audio is running. */
    void setHoldMs (float ms) { holdMs = ms; }

    void prepare (const juce::dsp::ProcessSpec&);

    /** Audio thread, once a block. The hold counts the real samples, the ramp a block of the maximum size. */
    void push (double decibels, int numSamples);

    /** Any thread. */
    double getValue() const { return published; }

    /** Back to 0 dB. Any thread. */
    void reset();

private:
    double sampleRate = 44100.0;
    int maximumBlockSize = 256;
    float rampMs = 1000.0f, holdMs = 1000.0f;

    juce::SmoothedValue<double> held;
    int holdSamplesLeft = 0;

    std::atomic<double> published { 0.0 };
    std::atomic<bool> resetRequested { false };
};
