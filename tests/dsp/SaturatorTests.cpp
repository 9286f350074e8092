/*
 * Rebuilds the saturators in double precision, one sample at a time, and compares whole runs of
 * noise or constants with them. Drive is both the amount of shaping and the share of the shaped
 * signal, with the rest staying dry. The plain version also keeps the running offset that the
 * folder subtracts, so its samples must be fed in order and each channel needs its own copy. The
 * clipper is checked against single values.
 */
#include "dsp/DualSaturator.h"
#include "dsp/MClipper.h"
#include "tests/support/Signals.h"

using namespace testing;
using Shaper = V_682::Shaper;

namespace
{
// Each step maps 1 to (1 - 1 / 3) * 1.5 = 1, so after the clamp the value stays within -1 to 1,
// and the output within 4 dB below full scale.
double plainCubic (double v)
{
    auto u = std::clamp (v, -1.0, 1.0);

    for (int step = 0; step < 3; ++step)
        u = (1 - u * u / 3) * 1.5 * u;

    return u * fromDb (-4);
}

// Silence does not give 0 here: for v = 0 the result is about -0.26. That is why the offset in
// PlainSaturator starts at plainFold (0).
double plainFold (double v)
{
    const auto b = std::sin (v);
    const auto c = std::sin (std::pow (b, 8) + b - 0.1);
    const auto d = std::sin (std::pow (c, 4) + c - 0.1);
    return d * d + d - 0.1;
}

/** One channel of a saturator at 44100 Hz, a sample at a time and in double precision. */
struct PlainSaturator
{
    double process (double x, double drive)
    {
        // A skipped sample leaves the offset alone as well, so the tracking pauses while the drive
        // is this low.
        if (drive <= 0.0001)
            return x;

        drive = std::min (drive, 1.0);

        if (shaper == Shaper::cubic)
            return plainCubic (drive * x) + (1 - drive) * x;

        const auto folded = plainFold (drive * x);
        // A one-pole low-pass follows the constant part of the folded signal. It is updated before
        // it is subtracted, so the current sample already counts.
        offset += (folded - offset) * (1 - std::exp (-twoPi * cutoffHz / 44100));
        return fromDb (4) * (folded - offset) + (1 - drive) * x;
    }

    Shaper shaper;
    double cutoffHz = 20, offset = plainFold (0);
};

Audio plainlySaturated (Audio audio, const PlainSaturator& fresh, const std::function<double (int)>& driveAt)
{
    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
    {
        // A fresh copy for each channel, because the offset must not carry over from one to the
        // next.
        auto plain = fresh;

        for (int i = 0; i < audio.getNumSamples(); ++i)
            audio.setSample (channel, i, plain.process (audio.getSample (channel, i), driveAt (i)));
    }

    return audio;
}

struct Saturator : Test
{
    V_682 make (Shaper shaper, float drive)
    {
        V_682 saturator (context);
        saturator.setShaper (shaper);
        saturator.setCutoff (20);
        saturator.setDrive (drive);
        return saturator;
    }

    stk::DSPContext context;
};
} // namespace

TEST_F (Saturator, MatchesThePlainFormulaAtAnyDriveAndLevel)
{
    for (const auto shaper : { Shaper::cubic, Shaper::sineFold })
    {
        // The last two drives lie on either side of the limit of 0.0001, and the drive of 3 has to
        // act as 1.
        for (const auto& [channels, drive, level] :
             { std::tuple { 2, 0.02f, 1.0 }, { 1, 0.3f, 5 }, { 2, 3.0f, 100 }, { 1, 0.00011f, 5 }, { 2, 0.0001f, 5 } })
        {
            auto saturator = make (shaper, drive);
            const auto input = swellingNoise (channels, 3000, level);
            const auto expected = plainlySaturated (input, { shaper }, [set = drive] (int) { return set; });

            EXPECT_LT (largestDifference (processed (saturator, input), expected), 2.0e-6 * level)
                << int (shaper) << " at drive " << drive;
        }
    }
}

TEST_F (Saturator, TakesADriveForEverySampleAndSkipsThoseWithNone)
{
    std::vector<float> drives (1001);
    // Swings between -1.2 and 1.2, so it passes through both the limit at 1 and the range where
    // samples are skipped.
    std::ranges::generate (drives, [i = 0.0f]() mutable { return 1.2f * std::sin (i++ / 20); });

    for (const auto shaper : { Shaper::cubic, Shaper::sineFold })
    {
        auto audio = swellingNoise (1, 1001);
        const auto expected = plainlySaturated (audio, { shaper }, [&] (int i) { return drives[i]; });

        make (shaper, 0).process (channelOf (SampleBlock (audio), 0), 1, drives);
        EXPECT_LT (largestDifference (audio, expected), 2.0e-6) << int (shaper);
    }
}

TEST_F (Saturator, TheFolderIsSilentOnSilenceFromTheFirstSample)
{
    auto saturator = make (Shaper::sineFold, 0.5f);
    // An offset that started at 0 would let the -0.26 through at first and fade it out slowly.
    EXPECT_EQ (processed (saturator, constant (2, 3000, 0)).getMagnitude (0, 3000), 0);
}

TEST_F (Saturator, OncePreparedItsDriveGlidesThroughTheChannelsInTurn)
{
    auto saturator = make (Shaper::cubic, 0);
    saturator.prepare (specAt (10000));
    saturator.setDrive (1);

    auto audio = constant (2, 4001, 0.5);
    saturator.process (audio);

    // The step counter runs on from the first channel into the second: the first ends at 4001 /
    // 6000, and the second reaches the full drive at step 6000 and stays there.
    const auto expected = makeAudio (
        2, 4001, [step = 0] (int) mutable { return PlainSaturator { Shaper::cubic }.process (0.5, ++step / 6000.0); });
    EXPECT_LT (largestDifference (audio, expected), 1.0e-6);
}

TEST_F (Saturator, PreparationTakesTheCornerThatWasLastSetAnywhere)
{
    auto saturator = make (Shaper::sineFold, 1);
    // make() has set 20 Hz, but 15 is expected below: the temporary saturator leaves its corner
    // behind, and the next preparation picks it up.
    DualSaturator (context).prepare (specAt (44100));
    saturator.prepare (specAt (44100));

    const auto input = constant (2, 1000, 0.5);
    const auto expected = plainlySaturated (input, { Shaper::sineFold, 15 }, [] (int) { return 1; });
    EXPECT_LT (largestDifference (processed (saturator, input), expected), 5.0e-5);
}

TEST_F (Saturator, TheDualOneSharesItsDriveBetweenTwoStages)
{
    // The first stage takes the drive up to 1 and the second gets the rest, so 1.5 splits into 1
    // and 0.5. Up to 1 the second stage passes its input through.
    for (const auto& [drive, first, second] : { std::tuple { 0.7f, 0.7, 0.0 }, { 1.5f, 1, 0.5 } })
    {
        DualSaturator dual (context);
        dual.prepare (specAt (1000));
        dual.setDrive (drive);

        PlainSaturator plain { Shaper::cubic };
        // Reads the last sample because the drive glides after preparation and has arrived by
        // then.
        EXPECT_NEAR (processed (dual, constant (2, 1000, 0.3)).getSample (1, 999),
                     plain.process (plain.process (0.3, first), second), 1.0e-6);
    }
}

TEST (MClipper, RoundsPositivePeaksAndCutsNegativeOnes)
{
    constexpr std::array inputs { 0.5, 0.7, 0.9, -0.7, -5.0 };

    const struct
    {
        double kneeDb, outputDb;
        std::array<double, 5> outputs;
    } cases[] {
        { 3, 0, { 0.5, 0.671, 0.708, -0.7, -0.708 } },
        { 0, toDb (2), { 1, 1.4, 1.416, -1.4, -1.416 } },
        { 3, -100, {} },
    };

    // The threshold of -3 dB is 0.708. With the knee, 0.7 is already rounded to 0.671, while -0.7
    // passes unchanged up to the hard limit. The output gain comes last: a factor of 2 lifts the
    // ceiling to 1.416.
    for (const auto& [kneeDb, outputDb, outputs] : cases)
    {
        MClipper clipper;
        clipper.setThreshold (-3);
        clipper.setKnee (kneeDb);
        clipper.setOutputGain (outputDb);

        const auto audio = processed (clipper, makeAudio (2, 5, [&] (int i) { return inputs[i]; }));
        EXPECT_THAT (samplesOf (audio, 1), Pointwise (DoubleNear (0.0005), outputs)) << kneeDb;
    }
}

TEST (MClipper, LetsNoMoreThanATraceOverItsCeiling)
{
    MClipper clipper;
    clipper.setThreshold (-3);
    clipper.setKnee (3);

    // The very top of the knee, after a sample that overshoots by more than 6 dB
    auto audio = makeAudio (1, 2000, [] (int i) { return i == 0 ? 10 : fromDb (-1.5) - i * 1.0e-7; });
    clipper.process (audio);

    EXPECT_NEAR (audio.getMagnitude (0, 2000), fromDb (-3) * (1 + fromDb (-50)), 1.0e-6);
}
