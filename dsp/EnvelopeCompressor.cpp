/*
 * Follows the level of a key signal and turns it into a gain by power laws, which spares the
 * per-sample path a trip through decibels. Samples keyed from outside go through nextLevel(), then
 * nextGain(), which applies the curve, the range and the varying times. processBlock() shares the
 * envelopes, the ballistics and the inverse threshold, but leaves out the knee, the range, the
 * expander and the variation.
 */
#include "dsp/EnvelopeCompressor.h"

#include "dsp/SharedRandom.h"

using juce::Decibels;
using simd::Stereo;

namespace
{
constexpr double lowestThresholdDb = -200.0;
constexpr double floorDb = -100.0;
constexpr double quietestVaryingDb = -60.0;

double toGain (double decibels)
{
    return std::pow (10.0, decibels / 20.0);
}

// Single precision is plenty for a gain, and costs less than half as much.
Stereo power (Stereo base, float exponent)
{
    return simd::stereo (std::pow (float (simd::left (base)), exponent),
                         std::pow (float (simd::right (base)), exponent));
}
} // namespace

void EnvelopeCompressor::prepare (const juce::dsp::ProcessSpec& spec)
{
    jassert (spec.numChannels <= envelopes.size());

    sampleRate = spec.sampleRate;
    // Comes first, because updateParameters() works out its coefficients with the time exponent
    // set here.
    updateTimeConstants();
    updateParameters();
    reset();
}

void EnvelopeCompressor::updateParameters()
{
    const auto thresholdGain = Decibels::decibelsToGain (parameters.thresholdDb, lowestThresholdDb);
    // A range of 100 dB or more gives 0 here, and then no gain is ever held up.
    lowestGain = Decibels::decibelsToGain (-parameters.rangeDb);

    // Kept finite, so that silence times the inverse of a threshold of 0 is still a number.
    mainLaw.inverseReference = 1 / std::max (thresholdGain, double (std::numeric_limits<float>::min()));
    // At 4:1 a compressor gets -0.75: a level of twice the threshold, 6 dB over, gives 2 ^ -0.75,
    // or -4.5 dB, and 1.5 dB remain. An expander gets +0.75, for levels below the threshold.
    mainLaw.exponent = float (parameters.mode == Mode::expander ? 1 - 1 / parameters.ratio : 1 / parameters.ratio - 1);

    updateKnee();
    setAttackTime (parameters.baseAttack);
    setReleaseTime (parameters.baseRelease);
}

// The knee is no curve but a second power law, from the corner where the gain leaves 1. Its exponent is what a straight
// line from 0 at the knee's start to the full exponent at its end (0 dB at most) reaches at the threshold.
void EnvelopeCompressor::updateKnee()
{
    // No level lies strictly between 0 and 0, so curve() then stays with the main law.
    kneeStart = kneeEnd = 0;

    if (parameters.ratio <= 1 || parameters.kneeDb <= 0)
        return;

    const auto halfKnee = parameters.kneeDb / 2;
    const auto startDb = parameters.thresholdDb - halfKnee;
    const auto endDb = parameters.thresholdDb + halfKnee;
    const auto runDb = std::min (0.0, endDb) - startDb;

    kneeStart = toGain (startDb);
    kneeEnd = toGain (endDb);
    kneeLaw.inverseReference = 1.0 / float (parameters.mode == Mode::expander ? kneeEnd : kneeStart);
    // With a threshold of -20 dB and a knee of 10 dB, the run is 10 dB and the exponent is halved.
    // At 4:1 the knee ends at 10 * -0.375 = -3.75 dB, just where the main law has 5 * -0.75.
    kneeLaw.exponent = runDb != 0 ? mainLaw.exponent * halfKnee / runDb : mainLaw.exponent;
}

void EnvelopeCompressor::setDetectorFrequency (float hz)
{
    detectorFrequency = hz;
    updateTimeConstants();
}

void EnvelopeCompressor::updateTimeConstants()
{
    timeExponent = Ballistics::exponentFor (detectorFrequency, sampleRate);
    // Takes the times in force, not the base ones, so a varied time outlasts a change of detector
    // frequency.
    setAttackTime (attack);
    setReleaseTime (release);
}

void EnvelopeCompressor::setAttackTime (double time)
{
    attack = time;
    ballistics.attack = Ballistics::coefficientFor (time, timeExponent);
}

void EnvelopeCompressor::setReleaseTime (double time)
{
    release = time;
    ballistics.release = Ballistics::coefficientFor (time, timeExponent);
}

inline double EnvelopeCompressor::nextLevel (double& envelope, double key) const
{
    // In this mode the stored envelope is a mean square; only the returned level is a magnitude.
    if (parameters.detectorMode == DetectorMode::rms)
        return std::sqrt (envelope = ballistics.follow (envelope, key * key));

    return envelope = ballistics.follow (envelope, std::abs (key));
}

inline double EnvelopeCompressor::curve (double level) const
{
    const auto& law = kneeStart < level && level < kneeEnd ? kneeLaw : mainLaw;
    const auto relative = level * law.inverseReference;
    const auto acts = parameters.mode == Mode::expander ? relative < 1 : relative > 1;

    return acts ? std::pow (float (relative), float (law.exponent)) : 1.0;
}

inline float EnvelopeCompressor::nextGain (double level, bool& limited)
{
    const auto gain = curve (level);

    // The logarithms are needed only when the level leaves its present decibel. Both bounds start
    // at 0, so the first sample always gets in. The channels share this state, and new times apply
    // from the next sample on.
    if (level < wholeDbStart || level >= wholeDbEnd)
        varyTimes (level, gain);

    limited = gain < lowestGain;
    return float (limited ? lowestGain : gain);
}

// When the level starts to rise, the next release gets up to 10 % shorter; when it starts to fall, the next attack up
// to 1 %. The harder the unit is working, the less they vary.
void EnvelopeCompressor::varyTimes (double level, double gain)
{
    const auto levelDb = Decibels::gainToDecibels (level);
    const auto previousDb = std::exchange (wholeDb, std::round (levelDb));

    // At the floor the lower bound is 0, so that silence stays inside and does not come back here
    // for every sample.
    wholeDbStart = wholeDb > floorDb ? toGain (wholeDb - 0.5) : 0.0;
    wholeDbEnd = toGain (wholeDb + 0.5);

    const auto turned = rising ? wholeDb < previousDb : wholeDb > previousDb;

    if (! turned || levelDb <= quietestVaryingDb)
        return;

    rising = ! rising;
    // 1 at no gain reduction, 0 from 20 dB on. At 10 dB it is 0.5, which makes the release's
    // argument 5.005 instead of 10.
    const auto ease = std::clamp ((Decibels::gainToDecibels (float (gain)) + 20.0) / 20.0, 0.0, 1.0);

    // Starts from the base time, so that successive variations do not add up.
    if (rising && randomRelease && ! autoRelease)
        setReleaseTime ((1 - getRandomOffset (9.99 * ease + 0.01)) * parameters.baseRelease);

    if (! rising && randomAttack && ! autoAttack)
        setAttackTime ((1 - getRandomOffset (0.99 * ease + 0.01)) * parameters.baseAttack);
}

double EnvelopeCompressor::processSample (int channel, double key, double value, bool& limited)
{
    return value * nextGain (nextLevel (envelopes[channel], key), limited);
}

bool EnvelopeCompressor::computeGains (int channel, std::span<const double> key, std::span<float> gains)
{
    jassert (gains.size() >= key.size());

    auto envelope = envelopes[channel];
    auto acted = false, limited = false;

    for (size_t i = 0; i < key.size(); ++i)
    {
        gains[i] = nextGain (nextLevel (envelope, key[i]), limited);
        acted |= gains[i] != 1.0f;
    }

    envelopes[channel] = envelope;
    return acted;
}

void EnvelopeCompressor::processBlock (const SampleBlock& block)
{
    const auto follower = ballistics;
    const auto isRms = parameters.detectorMode == DetectorMode::rms;
    const Stereo one (1.0), inverseThreshold (mainLaw.inverseReference);
    const auto exponent = float (1 / parameters.ratio - 1);
    auto envelope = simd::stereo (envelopes[0], envelopes[1]);

    const auto compress = [&] (Stereo x)
    {
        envelope = follower.follow (envelope, isRms ? x * x : xsimd::abs (x));
        const auto relative = (isRms ? xsimd::sqrt (envelope) : envelope) * inverseThreshold;

        if (! xsimd::any (relative > one))
            return x;

        // A channel below the threshold is raised to 1 and keeps a gain of 1, whatever the other
        // one does.
        return x * power (xsimd::max (relative, one), exponent);
    };

    simd::transformFrames (block, block, compress);
    envelopes = { simd::left (envelope), simd::right (envelope) };
}
