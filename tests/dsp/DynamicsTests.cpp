/*
 * Checks level detectors and gain stages against formulas written out in the tests. The static
 * curves are tested with attacks so short that the envelope sits at the level from the first
 * sample, which leaves the curve alone to decide the gain. The tests on moving signals keep a
 * plain envelope of their own and run it beside the unit, so both must start from the same state
 * and see the samples in the same order. Timing is tested by reading how far an envelope has moved
 * after a known number of samples.
 */
#include "dsp/CompressorLimiterPair.h"
#include "dsp/CrestFactorDetector.h"
#include "dsp/GainComputer.h"
#include "dsp/SharedRandom.h"
#include "tests/support/Signals.h"

using namespace testing;

TEST (EnvelopeFollower, RisesAndFallsWithItsTimeConstants)
{
    for (const auto mode : { DetectorMode::peak, DetectorMode::rms })
    {
        // Time constants of 48 and 480 samples
        EnvelopeFollower follower;
        follower.prepare (specAt (48000));
        follower.setTimes (twoPi, 10 * twoPi);
        follower.setMode (mode);

        // The 1000 samples at -2 last over 20 attack times, so the fall starts from a full level
        // of 2. The negative input also shows that the follower rectifies.
        const auto levels = makeAudio (1, 1480, [&] (int i) { return follower.process (i < 1000 ? -2 : 0); });
        // The rms mode smooths the square and takes the root last, so the root applies to the
        // whole exponential: after 48 samples the peak mode reads 2 * 0.632 = 1.264 and the rms
        // mode 2 * 0.795 = 1.590.
        const auto power = mode == DetectorMode::rms ? 0.5 : 1.0;

        EXPECT_NEAR (levels.getSample (0, 47), 2 * std::pow (1 - std::exp (-1.0), power), 1.0e-4);
        EXPECT_NEAR (levels.getSample (0, 1479), 2 * std::pow (std::exp (-1.0), power), 1.0e-4);
    }
}

TEST (Ballistics, UsesTheAttackUpwardsAndTheReleaseDownwardsWhicheverIsFaster)
{
    // A coefficient is the share of the old distance that remains. With an attack of 0.25 the left
    // channel climbs from 0 to 0.75, and with a release of 0.75 the right one falls from 1 to
    // 0.75. Swapping the two values rules out a choice by size instead of direction.
    for (const auto& ballistics : { Ballistics { 0.25, 0.75 }, Ballistics { 0.75, 0.25 } })
    {
        const auto next = ballistics.follow (simd::stereo (0, 1), simd::stereo (1, 0));
        EXPECT_EQ (simd::left (next), 1 - ballistics.attack);
        EXPECT_EQ (simd::right (next), ballistics.release);
    }
}

TEST (GainComputer, FollowsItsStaticCurves)
{
    using enum GainComputer::Mode;

    // Threshold -20 dB, ratio 2
    const struct
    {
        GainComputer::Mode mode;
        double kneeDb, levelDb, gainDb;
    } cases[] {
        { compress, 8, -24.1, 0 },      { compress, 8, -23, -0.03125 },  { compress, 8, -20, -0.5 },
        { compress, 8, -10, -5 },       { compress, 0, -20, 0 },         { compress, 0, -19, -0.5 },
        { compress, 8, -400, 0 },       { expand, 8, -15, 0 },           { expand, 8, -20, -0.5 },
        { expand, 8, -30, -5 },         { expand, 0, -400, -40 },        { expandSteeply, 8, -20, -2.5 },
        { expandSteeply, 8, -30, -25 }, { expandSteeply, 8, -90, -100 },
    };

    // Above the knee, compression takes half a dB per dB, so -10 dB is 10 over and gives -5.
    // Inside the 8 dB knee the gain is -0.5 * (over + 4) ^ 2 / 16, so -23 dB gives -0.03125. The
    // steep expander has five times the slope of the plain one, and the lowest levels show the
    // floors of -40 and -100 dB.
    for (const auto& [mode, kneeDb, levelDb, gainDb] : cases)
    {
        GainComputer computer;
        computer.setParameters ({ .thresholdDb = -20, .ratio = 2, .attack = 0, .kneeDb = kneeDb, .mode = mode });
        SCOPED_TRACE (Message() << "mode " << int (mode) << " at " << levelDb);

        EXPECT_NEAR (computer.processSample (fromDb (levelDb), 2), 2 * fromDb (gainDb), 3.0e-5);
        // Three samples at the same level add up to three times the static gain, read here from
        // the second channel.
        EXPECT_NEAR (computer.sumGainsDb (constant (2, 3, fromDb (levelDb)))[1], 3 * gainDb, 1.0e-3);
    }
}

TEST (GainComputer, BlockSumsMatchThePlainFormula)
{
    for (const auto channels : { 1, 2 })
    {
        GainComputer computer;
        computer.prepare (specAt (48000));
        computer.setParameters ({ .thresholdDb = -12, .ratio = 4, .attack = 5, .release = 20, .kneeDb = 6 });

        // Kept outside the block callback, because the envelopes must run on from one odd block to
        // the next.
        std::array<float, 2> envelopes {};
        const auto plainGainDb = [&] (size_t channel, double x)
        {
            auto& envelope = envelopes[channel];
            // The old envelope chooses between attack and release. It holds a power, which is why
            // the level below uses 10 and not 20 times the logarithm.
            envelope = float (x * x + (envelope - x * x) * std::exp (-twoPi / 48 / (x * x > envelope ? 5 : 20)));
            const auto over = 10 * std::log10 (envelope) + 12.0;
            // An envelope of 0 gives minus infinity, which the first case turns into no gain
            // change. At 3 dB over, the knee gives 36 / 12 = 3, so it meets the straight part
            // without a step.
            return over <= -3 ? 0 : -0.75 * (over > 3 ? over : (over + 3) * (over + 3) / 12);
        };

        auto audio = swellingNoise (channels, 5000);

        inOddBlocks (audio,
                     [&] (const SampleBlock& block)
                     {
                         // In mono the second sum stays 0, so the computer must report 0 for the
                         // channel it was not given.
                         std::array<double, 2> sums {};

                         for (size_t channel = 0; channel < block.getNumChannels(); ++channel)
                             for (const auto x : channelOf (block, channel))
                                 sums[channel] += plainGainDb (channel, x);

                         EXPECT_THAT (computer.sumGainsDb (block), Pointwise (DoubleNear (0.002), sums));
                     });
    }
}

TEST (EnvelopeCompressor, FollowsItsStaticCurves)
{
    using enum EnvelopeCompressor::Mode;

    // Ratio 4, range 12 dB. In the knee the slope is half the full one, or two thirds if 0 dB cuts 2 dB off its 8.
    const struct
    {
        EnvelopeCompressor::Mode mode;
        double thresholdDb, kneeDb, levelDb, gainDb;
    } cases[] {
        { compressor, -20, 0, -21, 0 },  { compressor, -20, 0, -12, -6 },   { compressor, -20, 0, 0, -12 },
        { compressor, -20, 8, -25, 0 },  { compressor, -20, 8, -20, -1.5 }, { compressor, -20, 8, -15, -3.75 },
        { compressor, -2, 8, 0, -3 },    { compressor, 4, 8, 4, -3 },       { compressor, -200, 0, -90, -12 },
        { expander, -20, 0, -19, 0 },    { expander, -20, 0, -28, -6 },     { expander, -20, 8, -18, -0.75 },
        { expander, -20, 8, -400, -12 },
    };

    // With a threshold of -20 and no knee, -12 dB is 8 over and loses 8 * 0.75 = 6 dB, while 0 dB
    // would lose 15 and stops at the range of 12. With a knee of 8 starting at -24, -20 dB loses 4
    // * 0.375 = 1.5 dB.
    for (const auto& [mode, thresholdDb, kneeDb, levelDb, gainDb] : cases)
    {
        for (const auto detectorMode : { DetectorMode::peak, DetectorMode::rms })
        {
            EnvelopeCompressor unit;
            unit.parameters = { thresholdDb, 4, 0.0009, 100, kneeDb, 12, mode, detectorMode };
            unit.prepare (specAt (48000));
            SCOPED_TRACE (Message() << "mode " << int (mode) << " from " << thresholdDb << " at " << levelDb);

            auto limited = false;
            EXPECT_NEAR (toDb (unit.processSample (1, -fromDb (levelDb), 2, limited) / 2), gainDb, 1.0e-4);
            // The flag must be set exactly when the gain has reached the range.
            EXPECT_EQ (limited, gainDb == -12);

            std::array<float, 2> gains {};
            // The return value tells whether there is any gain to apply, so a curve that leaves
            // the level alone must report false.
            EXPECT_EQ (unit.computeGains (0, std::array { fromDb (levelDb), fromDb (levelDb) }, gains), gainDb != 0);
            EXPECT_NEAR (toDb (gains[1]), gainDb, 1.0e-4);
        }
    }
}

TEST (EnvelopeCompressor, ChanceShortensATimeOnlyALittleAndNotWhileItIsAutomatic)
{
    // An expander with a slope of 1 below 0 dB, so that its gain is its envelope.
    const auto measuredTimes = [] (bool random, bool automatic)
    {
        EnvelopeCompressor unit;
        unit.parameters = {
            .ratio = 1.0e9, .baseAttack = 2, .baseRelease = 3, .mode = EnvelopeCompressor::Mode::expander
        };
        unit.randomAttack = unit.randomRelease = random;
        unit.autoAttack = unit.autoRelease = automatic;
        unit.prepare (specAt (48000));
        unit.setDetectorFrequency (float (480 / twoPi)); // a time of 1 is 100 samples

        std::array<std::vector<double>, 2> times;
        std::vector<float> gains (2000);

        for (int turn = 0; turn < 100; ++turn)
        {
            const auto key = turn % 2 == 0 ? 0.9 : 0.4;
            unit.computeGains (0, std::vector (gains.size(), key), gains);
            // Between samples 200 and 300 the distance to the key shrinks by exp (-1 / time), so
            // the reciprocal of the logarithm is the time. For a time of 2 the ratio is e ^ 0.5
            // and the result 1 / 0.5 = 2. Even turns rise and give attacks, odd turns fall and
            // give releases.
            times[turn % 2].push_back (1 / std::log ((gains[200] - key) / (gains[300] - key)));
        }

        return times;
    };

    // A fixed seed makes the random run repeatable, which the Contains checks below need: they ask
    // that some turn comes close to the largest shortening.
    SharedRandom::setSeed (3);
    const auto fixed = ElementsAre (Each (DoubleNear (2, 1.0e-4)), Each (DoubleNear (3, 1.0e-4)));
    EXPECT_THAT (measuredTimes (false, false), fixed);
    EXPECT_THAT (measuredTimes (true, true), fixed);

    // The level turns at about -7.5 dB and -1.5 dB of gain, where the release varies by 6.3 % and the attack by 0.93 %.
    const auto [attacks, releases] = measuredTimes (true, false);
    EXPECT_THAT (attacks, AllOf (Each (AllOf (Gt (1.98), Lt (2.0001))), Contains (Lt (1.985))));
    EXPECT_THAT (releases, AllOf (Each (AllOf (Gt (2.8), Lt (3.0001))), Contains (Lt (2.85))));
}

TEST (CompressorLimiterPair, MatchesThePlainFormulaAndHoldsItsCeiling)
{
    const auto compress = [] (Audio& audio, double thresholdDb, double ratio, double attack, double release)
    {
        for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        {
            auto envelope = 0.0;

            for (auto& x : channelOf (SampleBlock (audio), channel))
            {
                const auto time = std::abs (x) > envelope ? attack : release;
                envelope = std::abs (x) + (envelope - std::abs (x)) * std::exp (-twoPi * 100 / 48000 / time);
                x *= fromDb (std::max (0.0, toDb (envelope) - thresholdDb) * (1 / ratio - 1));
            }
        }
    };

    for (const auto channels : { 1, 2 })
    {
        const auto input = swellingNoise (channels, 5000, 4);
        auto expected = input;
        // The first stage's values are not set on the pair below, so the pair has to bring them
        // itself; the second stage gets its threshold and release from the setters.
        compress (expected, -1, 4, 2, 200);
        compress (expected, -6, 1000, 0.001, 3);

        CompressorLimiterPair pair;
        pair.prepare (specAt (48000, channels));
        pair.setThreshold (-6);
        pair.setRelease (3);
        // This run fills the envelopes, so the comparison below holds only if reset() brings both
        // stages back to their initial state.
        processed (pair, input);
        pair.reset();

        const auto output = processed (pair, input);
        EXPECT_LT (largestDifference (output, expected), 1.0e-6);
        EXPECT_NEAR (toDb (output.getMagnitude (0, 5000)), -6, 0.02);
    }
}

TEST (CrestFactorDetector, ShortensTheTimesAsTheSignalGetsSpikier)
{
    // The times are 2 / (crest factor) ^ 2 of their maxima, the release less the attack.
    const struct
    {
        Audio signal;
        double share;
    } cases[] {
        { constant (1, 48000, 0.5), 2 },
        { sine (1, 48000, 1.0 / 48, 0.5), 1 },
        { makeAudio (1, 48000, [] (int i) { return i % 10 == 0 ? 1 : 0; }), 0.2 },
        { constant (1, 48000, 0), 0 },
    };

    // A sine has a squared crest factor of 2, giving a share of 1. One full pulse in ten samples
    // has a mean square of 0.1, so its squared crest factor is 10 and the share 0.2.
    for (const auto& [signal, share] : cases)
    {
        CrestFactorDetector detector (0.1, 1);
        detector.setSampleRate (48000);

        for (int second = 0; second < 3; ++second)
            detector.process (samplesOf (signal));

        EXPECT_NEAR (detector.getMeanAttack(), 0.1 * share, 0.0005);
        EXPECT_NEAR (detector.getMeanRelease(), 0.9 * share, 0.005);

        // An empty block has no samples to average and must report 0, not the mean of the block
        // before.
        detector.process ({});
        EXPECT_EQ (detector.getMeanRelease(), 0);
    }
}

TEST (CrestFactorDetector, ANegativeFirstSampleMutesItUntilTheMeanTurnsPositive)
{
    // From -1 towards 1 with a time constant of 0.2 s, the mean square crosses 0 after 0.2 ln 2 s: 6654 samples.
    CrestFactorDetector detector (0.1, 1);
    detector.setSampleRate (48000);

    detector.process (samplesOf (constant (1, 6650, -1)));
    EXPECT_EQ (detector.getMeanRelease(), 0);

    // After 6650 samples the mean square is 1 - 2 * exp (-6650 / 9600), about -0.0004; ten samples
    // later it is about 0.0006.
    detector.process (samplesOf (constant (1, 10, -1)));
    EXPECT_GT (detector.getMeanRelease(), 0);
}
