#pragma once

#include "dsp/CrestFactorDetector.h"
#include "dsp/EnvelopeCompressor.h"
#include "dsp/SharedRandom.h"
#include "engine/SaturatorPair.h"
#include "engine/ScratchBuffer.h"

/** Tape compression: a keyed compressor, followed by saturation that grows with its gain reduction. */
class KeyedDynamics
{
public:
    explicit KeyedDynamics (stk::DSPContext& context) : saturators (context) {}

    void prepare (const juce::dsp::ProcessSpec&);
    void setCutoff (float hz) { saturators.setCutoff (hz); }

    void process (const SampleBlock&, const ConstSampleBlock& key);

    EnvelopeCompressor compressor;

    /** Factors on the times that follow the key's crest factor. */
    float autoAttackScale = 0.9f, autoReleaseScale = 0.9f;

    bool saturates = true;

private:
    void followCrestFactor (const ConstSampleBlock& key);
    void saturate (std::span<double> samples, int channel);

    CrestFactorDetector crestDetector { 1.0, 1000.0 }; // ms
    SaturatorPair saturators;
    juce::Random grRandom { SharedRandom::nextSeed() };

    ScratchBuffer monoKey;
    std::vector<float> gains, cubicDrives, sineDrives;
};
