/*
 * Feeds ramps, constants and noise into the smoother and the delay lines and compares what comes
 * out with closed formulas. On a ramp, index minus output is the delay itself, so fractional and
 * gliding delays can be read off sample by sample. Requests beyond a line's length must be
 * limited, and a line that is prepared anew must start from silence.
 */
#include "dsp/FifoDelay.h"
#include "dsp/ModulatedDelayLine.h"
#include "dsp/stk/DelayL.h"
#include "tests/support/Signals.h"

namespace
{
/** Sample i is i, so a delayed copy shows its delay exactly: linear interpolation loses nothing on a straight line. */
Audio slope (int channels, int length)
{
    return makeAudio (channels, length, [] (int i) { return i; });
}

// Valid once the delayed start has come out; before that the output is 0 and the result is the
// index itself.
double delayAt (const Audio& delayedSlope, int index)
{
    return index - delayedSlope.getSample (0, index);
}
} // namespace

TEST (MSmoother, GlidesEquallyFastAtEveryRateAndArrivesExactly)
{
    for (const auto sampleRate : { 44100.0, 96000.0 })
    {
        MSmoother smoother;
        smoother.prepare (specAt (sampleRate));
        int steps = 1;

        while (smoother.process (1) != 1 && steps < 100000)
            ++steps;

        // ln (1e6) time constants of 1000 samples at 44100 Hz
        EXPECT_NEAR (steps / sampleRate, 0.3132, 0.0002);
    }
}

TEST (MSmoother, LimitsItsTimeAndKeepsItForZero)
{
    MSmoother smoother;
    EXPECT_EQ (smoother.setTime (20), 10);
    EXPECT_EQ (smoother.setTime (0.25), 0.25);
    EXPECT_EQ (smoother.setTime (0), 0.25);
    EXPECT_EQ (smoother.process (1), 0.25);
}

TEST (DelayL, DelaysByFractionsWithinItsLength)
{
    stk::DSPContext context;
    context.showWarnings = false;

    // Requests outside 0 to 10 must be pulled to the nearer end, so 10.5 acts as 10 and -1 as 0.
    for (const auto& [asked, given] : { std::pair { 0.0, 0.0 }, { 2.3, 2.3 }, { 10, 10 }, { 10.5, 10 }, { -1, 0 } })
    {
        stk::DelayL line (context, 5, 10);
        line.setTargetDelay (asked);
        auto audio = slope (1, 50);
        line.tickChannel (audio, 0);

        // From index 11 on, even the longest delay of 10 reads samples that were really fed in.
        for (int i = 11; i < 50; ++i)
            EXPECT_NEAR (delayAt (audio, i), given, 1.0e-12) << asked << " at " << i;
    }
}

TEST (DelayL, GlidesBySampleOrByBlockUntilSnapped)
{
    stk::DSPContext context;
    stk::DelayL line (context, 0, 10);
    line.prepare (specAt (44100));
    line.setMaximumDelay (200);
    line.setSmoothing (true);
    line.setTargetDelay (100);

    auto audio = slope (1, 1000);
    line.tickChannel (audio, 0);

    // Starts at 1 because the first delay, 0.1 samples, already reaches back before the ramp.
    for (int i = 1; i < 1000; ++i)
        ASSERT_NEAR (delayAt (audio, i), 100 * (1 - std::pow (0.999, i + 1)), 1.0e-4) << i;

    // A whole block counts as one more step of the glide here, hence the exponent 1001 and not
    // 2000.
    line.tick (audio, 0);
    EXPECT_NEAR (line.getDelay(), 100 * (1 - std::pow (0.999, 1001)), 1.0e-4);

    line.snapToTarget();
    audio = slope (1, 200);
    line.tickChannel (audio, 0);
    EXPECT_EQ (delayAt (audio, 199), 100);
}

TEST (ModulatedDelayLine, GlidesToItsDelayWithinItsLength)
{
    // 48 samples a millisecond, and room for 2 ms
    for (const auto& [ms, samples] : { std::pair { 1.1f, 52.8 }, { -1.0f, 0 }, { 50.0f, 96 } })
    {
        ModulatedDelayLine line;
        line.prepare (specAt (48000), 0.002);
        line.setGlideCoefficient (0.01f);
        line.setDelayMs (ms);
        auto audio = slope (1, 1000);

        for (auto& sample : channelOf (SampleBlock (audio), 0))
            line.processSample (sample);

        // With a target of 96 the delay is 0.96 at index 0, longer than what has been fed in. The
        // minimum covers such early samples, where delayAt returns the index.
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR (delayAt (audio, i), std::min (samples * (1 - std::pow (0.99, i + 1)), 1.0 * i), 1.0e-3) << ms;
    }
}

TEST (ModulatedDelayLine, FollowsADelayPerSampleAndSurvivesALowerRate)
{
    ModulatedDelayLine line;
    line.prepare (specAt (48000), 0.002);
    line.setGlideCoefficient (1);

    std::vector<float> delaysMs (193);
    // Sample i asks for i / 96 ms, which is i / 2 samples at 48 kHz and ends at the full 2 ms, so
    // the ramp comes out at half its slope.
    std::ranges::generate (delaysMs, [i = 0.0f]() mutable { return i++ / 96; });
    auto audio = slope (1, 193);
    line.process (channelOf (SampleBlock (audio), 0), delaysMs);
    EXPECT_LT (largestDifference (audio, makeAudio (1, 193, [] (int i) { return i / 2.0; })), 1.0e-4);

    // The delay stands at 96 samples, and the new line holds 16.
    line.prepare (specAt (8000), 0.002);
    audio = constant (1, 20, 1);

    for (auto& sample : channelOf (SampleBlock (audio), 0))
        line.processSample (sample);

    EXPECT_EQ (largestDifference (audio, makeAudio (1, 20, [] (int i) { return i < 16 ? 0 : 1; })), 0);
}

TEST (FifoDelay, DelaysAStreamOfAnyBlocksByWholeSamples)
{
    FifoDelay fifo;
    fifo.setDelay (specAt (48000), 3);
    const auto input = swellingNoise (2, 2900);

    // One fifo serves all four delays, and each turn expects silence first, so nothing from the
    // previous turn may come out.
    for (const auto delay : { 20, 1, 0, 700 })
    {
        fifo.setDelay (delay);
        auto expected = constant (2, 2900, 0);
        SampleBlock (expected).getSubBlock (delay).copyFrom (input);

        EXPECT_EQ (largestDifference (processed (fifo, input), expected), 0) << delay;
        EXPECT_EQ (fifo.getLatency(), delay);
    }
}
