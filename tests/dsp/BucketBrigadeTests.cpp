#include "dsp/stk/BBDelay.h"
#include "tests/support/Signals.h"

namespace
{
struct BBDelay : testing::Test
{
    /** Fully wet and clean, with a single echo. */
    void start (double rate, double seconds)
    {
        context.setSampleRate (rate);
        delay.init();
        delay.prepare (specAt (rate));
        delay.setDelayTime (seconds);
        delay.setMix (1);
        delay.setFeedback (0);
        delay.setSaturation (0);
        delay.snapToTargets();
    }

    Audio run (Audio audio)
    {
        delay.tickChannel (audio, 0);
        return audio;
    }

    /** The samples from a click to the first sound. */
    int echoTime (int length)
    {
        const auto output = run (makeAudio (1, length, [] (int i) { return i == 0 ? 1 : 0; }));
        const auto samples = samplesOf (output);
        return int (std::ranges::find_if (samples, [] (double x) { return x != 0; }) - samples.begin());
    }

    double responseDb (double hz, double level)
    {
        start (44100, 0.01);
        return levelDbAt (run (sine (1, 44100, hz / 44100, level)), hz / 44100) - toDb (level);
    }

    stk::DSPContext context;
    stk::BBDelay delay { context };
};
} // namespace

TEST_F (BBDelay, TheFirstEchoIsOnTimeAndWithinTheLimits)
{
    const struct
    {
        double rate, seconds;
        int samples;
    } cases[] { { 48000, 0.125, 6000 }, { 96000, 0.25, 24000 }, { 48000, 0, 48 }, { 48000, 30, 864000 } };

    for (const auto& [rate, seconds, samples] : cases)
    {
        start (rate, seconds);
        EXPECT_NEAR (echoTime (samples + 100), samples, 1) << seconds;
    }
}

TEST_F (BBDelay, ANewTimeGlidesThroughTwoPoles)
{
    start (44100, 0.02);
    delay.setDelayTime (0.01);
    run (constant (1, 10000, 0));
    const auto measured = echoTime (1000);

    // The step response of two poles in series, with time constants of 10000 samples and 1 / (2 pi 2 Hz).
    const auto t = 10000.0 + measured, slow = 10000.0, fast = 44100 / (twoPi * 2);
    const auto remaining = (slow * std::exp (-t / slow) - fast * std::exp (-t / fast)) / (slow - fast);
    EXPECT_NEAR (measured, 441 + 441 * remaining, 1.5);
}

TEST_F (BBDelay, ModulationSwingsTheDelayBySeventyPercent)
{
    for (const auto& [crest, samples] : { std::pair { 12000, 816 }, { 36000, 144 } })
    {
        start (48000, 0.01);
        delay.setModRate (1);
        delay.setModDepth (5);
        delay.snapToTargets();
        run (constant (1, crest - samples, 0));
        EXPECT_NEAR (echoTime (1000), samples, 1);
    }
}

TEST_F (BBDelay, TheCompanderKeepsTheLevelAndTheFiltersShapeTheEcho)
{
    // Worked out from the filters' transfer functions H and the compander's steady state: the compressor's amplitude c
    // solves c (2 c / pi + 0.01) = 0.15 level, and the echo's is 2 / pi (c H) ^ 2 / 0.3, before the high-pass.
    const struct
    {
        double hz, level, decibels;
    } cases[] {
        { 200, 0.5, -6.37 },  { 1000, 0.5, 0.04 },   { 1000, 0.01, -2.36 },
        { 2000, 0.5, -4.34 }, { 3000, 0.5, -33.09 }, { 4000, 0.5, -85.03 },
    };

    for (const auto& [hz, level, decibels] : cases)
        EXPECT_NEAR (responseDb (hz, level), decibels, 0.15) << hz << " Hz at " << level;
}

TEST_F (BBDelay, SaturationAddsEvenHarmonics)
{
    start (44100, 0.01);
    const auto input = sine (1, 44100, 0.01);
    const auto clean = levelDbAt (run (input), 0.02);

    delay.setSaturation (1);
    delay.snapToTargets();
    EXPECT_GT (levelDbAt (run (input), 0.02), std::max (-40.0, clean + 20));
}

TEST_F (BBDelay, RepeatsOnlyWithFeedbackAndDiesAway)
{
    for (const auto feedback : { 0.0, 0.4 })
    {
        start (48000, 0.1);
        delay.setFeedback (feedback);
        delay.snapToTargets();
        run (constant (1, 4800, 0)); // the compressor starts at full level
        run (sine (1, 2400, 0.01, 0.5));

        // The first echo fills samples 2400 to 4800, the second 7200 to 9600.
        const auto tail = run (constant (1, 200000, 0));
        const auto repeat = tail.getRMSLevel (0, 8640, 900) / tail.getRMSLevel (0, 3840, 900);

        // Inside, the echo is fed back at 0.625 of the setting, where the input (of level 0.5) enters at a half.
        EXPECT_NEAR (repeat, feedback * 0.625 * 2 * tail.getMagnitude (3840, 900) / 0.5, 0.02);
        EXPECT_LT (tail.getMagnitude (199000, 1000), 1.0e-6);
    }
}

TEST_F (BBDelay, MixedOutItPassesItsInputExactly)
{
    start (48000, 0.01);
    delay.setMix (0);
    const auto input = swellingNoise (1, 2000);
    EXPECT_EQ (largestDifference (run (input), input), 0);
}
