#pragma once

#include <span>

/** Suggests attack and release times for a compressor: the spikier the signal, the shorter they get. */
class CrestFactorDetector
{
public:
    /** The times that a sine wave gets, in any unit. Its release is the maximum less the attack. */
    CrestFactorDetector (double maximumAttackTime, double maximumReleaseTime);

    void setSampleRate (double);

    void process (std::span<const double> samples);

    /** The means over the last block. Silence counts as 0. */
    double getMeanAttack() const { return 2 * maximumAttack * meanInverseCrest; }
    double getMeanRelease() const { return 2 * maximumRelease * meanInverseCrest - getMeanAttack(); }

private:
    double maximumAttack, maximumRelease;
    double decay = 0, peakSquare = 0, meanSquare = 0;
    double meanInverseCrest = 0; // of the squared crest factor
};
