#pragma once

#include "dsp/Ballistics.h"

#include <array>

/** A compressor or downward expander for one or two channels, each with an envelope of its own.

    processSample() and computeGains() are keyed from outside, and have a soft knee, a limit to the gain reduction and
    times that can vary at random. processBlock() is a plain hard-knee compressor. Times are those of Ballistics.
*/
class EnvelopeCompressor
{
public:
    enum class Mode
    {
        compressor = 0,
        expander = 1
    };

    /** Call updateParameters() after changing these. */
    struct Parameters
    {
        double thresholdDb = 0, ratio = 1;
        double baseAttack = 1, baseRelease = 100;
        double kneeDb = 0;   // the full width
        double rangeDb = 50; // the largest gain reduction
        Mode mode = Mode::compressor;
        DetectorMode detectorMode = DetectorMode::peak;
    } parameters;

    /** Whether the owner drives that time itself, which keeps chance out of it. */
    bool autoAttack = false, autoRelease = false;

    /** Whether that time is shortened a little, at random, each time the level turns round. */
    bool randomAttack = false, randomRelease = false;

    EnvelopeCompressor() { updateParameters(); }

    void prepare (const juce::dsp::ProcessSpec&);
    void reset() { envelopes = {}; }

    /** Also returns the attack and the release to their base times. */
    void updateParameters();

    /** In Hz, 100 unless set. A higher one makes every time shorter. */
    void setDetectorFrequency (float);

    /** These leave the base times as they are. */
    void setAttackTime (double);
    void setReleaseTime (double);

    /** Returns the value with the gain that the key calls for. `limited` tells whether the range held the gain up. */
    double processSample (int channel, double key, double value, bool& limited);

    /** The gains that processSample() would apply for a run of key samples. Returns false if all of them are 1. */
    bool computeGains (int channel, std::span<const double> key, std::span<float> gains);

    void processBlock (const SampleBlock&);

private:
    /** Above or below a reference level, the gain is (level / reference) ^ exponent. */
    struct PowerLaw
    {
        double inverseReference = 1, exponent = 0;
    };

    void updateTimeConstants();
    void updateKnee();
    double nextLevel (double& envelope, double key) const;
    float nextGain (double level, bool& limited);
    double curve (double level) const;
    void varyTimes (double level, double gain);

    std::array<double, 2> envelopes {};
    Ballistics ballistics;
    double sampleRate = 44100.0, timeExponent = -0.142, attack = 1, release = 100;
    float detectorFrequency = 100.0f;

    double kneeStart = 1, kneeEnd = 1, lowestGain = 0;
    PowerLaw mainLaw, kneeLaw;

    // The level to the nearest decibel, and the levels between which it stays that.
    double wholeDb = -999, wholeDbStart = 0, wholeDbEnd = 0;
    bool rising = false;
};
