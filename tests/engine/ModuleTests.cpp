// What the modules can do beyond what the controls and the profiles ask of them.

#include "engine/ChainModules.h"
#include "tests/support/Signals.h"

namespace
{
constexpr double sampleRate = 48000;

// Frequencies are passed on in cycles per sample, so 400 Hz becomes 1/120. The level measured is
// taken as the gain itself, which relies on a default sine that measures 0 dB.
template <typename Stage>
double gainDbAt (Stage& stage, double hz)
{
    return levelDbAt (processed (stage, sine (2, 96000, hz / sampleRate)), hz / sampleRate);
}
} // namespace

TEST (LowFrequencyStage, BoostsAndCutsByItsTables)
{
    // The reading an octave above the centre checks the width: step 6 gives 3.130 dB at 400 Hz for
    // both Q indices, but at 800 Hz index 0 leaves 1.438 dB and index 2 only 0.459.
    struct Case
    {
        float step, offsetDb, qIndex;
        double centreDb, octaveAboveDb;
    };

    // A cut is less deep than its table says, by the lift in its middle.
    const std::vector<Case> cases {
        { 6, 0, 0, 3.130, 1.438 },    { 6, 0, 2, 3.130, 0.459 },        { 40, 0, 9, 8.887, 0.170 },
        { 0, -3, 0, -3.000, -0.904 }, { -12.7f, 0, 1, -7.375, -0.369 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.step);
        LowFrequencyStage stage;
        stage.baseFrequency = 400;
        stage.gainStep = c.step;
        stage.gainOffset = c.offsetDb;
        stage.qIndex = c.qIndex;
        stage.prepare (specAt (sampleRate));
        stage.snapFilters();

        EXPECT_NEAR (gainDbAt (stage, 400), c.centreDb, 0.01);
        EXPECT_NEAR (gainDbAt (stage, 800), c.octaveAboveDb, 0.01);
    }
}

TEST (SubProcessor, MovesEachSideByItsOwnKey)
{
    // The reduction is 12 * (1 - 1/4) = 9 dB, taken from or added to the fixed gain of 2 dB. A
    // direction of 0.9 still moves upwards, so the value is not rounded to 1. A key low-pass at
    // 100 Hz removes the 1 kHz key and leaves just the fixed gain on both sides.
    struct Case
    {
        BandSlot slot;
        float value;
        double leftDb, rightDb;
    };

    // The left key is 12 dB over the threshold at 4:1, and the right one silent.
    const std::vector<Case> cases {
        { BandSlot::direction, 1, 2 - 9, 2 },
        { BandSlot::direction, 0.9f, 2 + 9, 2 },
        { BandSlot::keyLowPass, 100, 2, 2 },
        { BandSlot::on, 0, 0, 0 },
    };

    // Listed in the order of BandSlot, since the loop below uses the position as the slot. The
    // threshold of -15.01 lies 12 dB under the RMS level of a full-scale sine, -3.01 dB.
    const std::array<float, numBandSlots> settings { 1, 1000, 1, 2, 0, -15.01f, 200, 200, 0, 4, 20000, 10, 0 };
    auto key = sine (2, 480, 1000 / sampleRate);
    key.applyGain (1, 0, key.getNumSamples(), 0);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (int (c.slot));
        SubProcessor band;
        band.prepare (specAt (sampleRate));

        for (size_t slot = 0; slot < numBandSlots; ++slot)
            band.setParameter (BandSlot (slot), BandSlot (slot) == c.slot ? c.value : settings[slot]);

        Audio block;

        // 480 samples hold ten whole cycles of 1 kHz, so the blocks join without a step. 200 of
        // them make two seconds, enough for the gain to settle, and the last one stays in the
        // block for measuring.
        for (int i = 0; i < 200; ++i)
            band.process (block = sine (2, 480, 1000 / sampleRate), ConstSampleBlock (key));

        EXPECT_NEAR (levelDbAt (block, 1000 / sampleRate, 0), c.leftDb, 0.05);
        EXPECT_NEAR (levelDbAt (block, 1000 / sampleRate, 1), c.rightDb, 0.05);

        // The block still carries the tone on the right, where the key is silent, so exact silence
        // shows that solo lets none of it through there.
        band.setParameter (BandSlot::solo, 1);
        band.process (block, ConstSampleBlock (key));
        EXPECT_EQ (block.getMagnitude (1, 0, 480), 0);
    }
}

TEST (WowFlutterModule, PreparationKeepsAStoppedLfoAtRest)
{
    // Switched off at preparation, then switched on: the LFO has to start from the phase at which it was prepared.
    const auto wavering = [] (bool resetFirst)
    {
        WowFlutterModule module (WowFlutterModule::narrowRange);
        module.setBypassed (true);

        // The runs differ only in this reset, so equal output shows that it adds nothing to what
        // prepare() does.
        if (resetFirst)
            module.resetModulation();

        module.prepare ({ sampleRate, 512, 2 });
        processed (module, sine (2, 4800, 0.02));
        module.setBypassed (false);
        return processed (module, sine (2, 24000, 0.02));
    };

    EXPECT_EQ (largestDifference (wavering (true), wavering (false)), 0);
}

TEST (RegenerationComb, RepeatsWithinOneSecondWhateverLengthIsAsked)
{
    // At 8000 Hz one second is 8000 samples, so 65536 is held to 8000, and 0 is raised to 1. The
    // longest case reads sample 17000, within the 20000 rendered. Halves and quarters are exact in
    // floating point, so they can be compared for equality.
    for (const auto& [asked, period] : { std::pair { 500, 500 }, { 65536, 8000 }, { 0, 1 } })
    {
        RegenerationComb comb;
        comb.prepare (specAt (8000, 1));
        comb.setLength (asked);

        auto audio = impulse (1, 20000, 1000);
        comb.process (audio, 0.5f);

        EXPECT_EQ (audio.getSample (0, 1000 + period), 0.5) << asked;
        EXPECT_EQ (audio.getSample (0, 1000 + 2 * period), 0.25) << asked;
    }
}

TEST (Widener, WidensFurtherWhileTheLimiterWorksAndLetsGoSlowly)
{
    BandwidthLimiter limiter;
    limiter.prepare (specAt (sampleRate));
    limiter.setThreshold (-9);

    Widener widener;
    widener.setSideLevel (1.618f);
    widener.setLinked (true);

    // The limiter and the widener keep their state between calls, so the expectations below form
    // one sequence and cannot be reordered. The signal measured is pure side, with opposite
    // channels.
    const auto sideDbAfter = [&] (double level, double seconds)
    {
        processed (limiter, constant (2, int (seconds * sampleRate), level));
        widener.updateSideGain (limiter.getGainReductionDb());

        auto side = constant (2, 512, 1);
        side.applyGain (1, 0, 512, -1);
        return toDb (processed (widener, side).getSample (0, 511));
    };

    EXPECT_NEAR (sideDbAfter (0.1, 0.1), 1.618, 0.001);
    // -6 dB is 3 dB over the threshold, yet the side gains only 1 dB. Half the reduction would be
    // 1.5 dB, so the extra width has a ceiling; below it, 0.75 dB of reduction gives 0.375 dB.
    EXPECT_NEAR (sideDbAfter (fromDb (-6), 0.1), 2.618, 0.001);

    // Three quarters of the way down from 3 dB, and then all of it.
    EXPECT_NEAR (sideDbAfter (0, 1.5), 1.618 + 0.75 / 2, 0.03);
    EXPECT_NEAR (sideDbAfter (0, 0.6), 1.618, 0.001);
}

TEST (Drift, IsRenewedAtUnevenTimesEvenAsTheClockWrapsRound)
{
    Drift drift (1500, 20);
    std::vector<std::uint32_t> intervals;
    // The clock starts 65536 short of its wrap and advances by 10, so it passes zero at the 6554th
    // poll. Unsigned subtraction still gives the right interval across that point.
    std::uint32_t now = 0xffff0000, renewed = now;
    ASSERT_TRUE (drift.poll (now).has_value());

    for (int block = 0; block < 20000; ++block)
    {
        if (const auto deviation = drift.poll (now += 10))
        {
            EXPECT_LE (std::abs (*deviation), 0.01f);
            intervals.push_back (now - std::exchange (renewed, now));
        }
    }

    EXPECT_GT (intervals.size(), 110u);
    // 20 percent either side of 1500 is 1200 to 1800, and a renewal can be noticed up to one poll
    // of 10 late.
    EXPECT_THAT (intervals, testing::Each (testing::AllOf (testing::Ge (1200u), testing::Le (1810u))));
    EXPECT_GT (std::ranges::max (intervals) - std::ranges::min (intervals), 50u);
}
