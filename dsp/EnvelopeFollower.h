#pragma once

#include "dsp/Ballistics.h"

/** A peak or RMS level detector. Its times are those of Ballistics at 1000 Hz: 1 is a time constant of 0.16 ms. */
class EnvelopeFollower
{
public:
    EnvelopeFollower() { updateCoefficients(); }

    void prepare (const juce::dsp::ProcessSpec& spec)
    {
        sampleRate = spec.sampleRate;
        updateCoefficients();
        state = 0.0;
    }

    void setTimes (double newAttack, double newRelease)
    {
        if (newAttack == attack && newRelease == release)
            return;

        attack = newAttack;
        release = newRelease;
        updateCoefficients();
    }

    /** RMS unless set. */
    void setMode (DetectorMode newMode) { mode = newMode; }

    /** Returns the level after one more sample. */
    double process (double x)
    {
        if (mode == DetectorMode::rms)
            return std::sqrt (simd::left (follow (simd::Stereo (x * x))));

        return simd::left (follow (simd::Stereo (std::abs (x))));
    }

    /** The bare envelope, for two channels that are already squared or rectified. */
    simd::Stereo follow (simd::Stereo input)
    {
        const auto envelope = ballistics.follow (state, input);
        state = simd::roundToSingle (envelope);
        return envelope;
    }

private:
    void updateCoefficients()
    {
        constexpr auto detectorHz = 1000.0;
        const auto exponent = Ballistics::exponentFor (detectorHz, sampleRate);

        ballistics = { Ballistics::coefficientFor (attack, exponent), Ballistics::coefficientFor (release, exponent) };
    }

    simd::Stereo state = 0.0;
    Ballistics ballistics;
    double sampleRate = 44100.0, attack = 1.0, release = 100.0;
    DetectorMode mode = DetectorMode::rms;
};
