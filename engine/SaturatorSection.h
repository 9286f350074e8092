#pragma once

#include "dsp/FifoDelay.h"
#include "dsp/Resampler2x.h"
#include "engine/SaturatorPair.h"
#include "engine/ScratchBuffer.h"

/** A gain into a saturator that is driven harder as the gain rises, and that can run at a higher sample rate. */
class SaturatorSection
{
public:
    enum class Curve
    {
        none = 0,
        sineFold = 1,
        cubic = 2
    };

    enum class Oversampling
    {
        resampler = 0,
        twice = 1,
        bySampleRate = 2, // up to eight times
        off
    };

    explicit SaturatorSection (stk::DSPContext& context) : saturators (context) {}

    void prepare (const juce::dsp::ProcessSpec&);

    void setGain (float decibels) { gainDb = decibels; }

    /** From 0 to 1 for the usual range. */
    void setDrive (float);

    void setCurve (Curve newCurve) { curve = newCurve; }
    void setCutoff (float hz) { saturators.setCutoff (hz); }

    /** Empties the dry delay. */
    void setOversampling (Oversampling);

    void process (const SampleBlock&);

    /** Holds a signal that goes round the section back by the section's latency. */
    void delayDry (const SampleBlock& block) { dryDelay.process (block); }

private:
    using Oversampler = juce::dsp::Oversampling<double>;

    Oversampler& getOversampler() const;
    int getLatency() const;
    void saturate (const SampleBlock&);

    SaturatorPair saturators;
    float gainDb = 0.0f;
    Curve curve = Curve::none;
    Oversampling oversampling = Oversampling::off;

    double sampleRate = 44100.0;
    size_t numChannels = 0;
    std::array<std::unique_ptr<Oversampler>, 3> oversamplers; // by 2, 4 and 8
    Resampler2x resampler;
    ScratchBuffer resampledBuffer;
    FifoDelay dryDelay;
};
