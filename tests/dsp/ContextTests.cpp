/*
 * Checks the small building blocks of the signal path: how a context passes on rate changes and
 * errors, and how the filters, the oscillator and the random sources behave against figures worked
 * out by hand. The objects take their context at construction and follow its sample rate, so the
 * tests differ in whether the rate is set before or after that. Outputs are gathered with
 * makeAudio, which calls a function once per sample.
 */
#include "dsp/OnePole.h"
#include "dsp/stk/DelayL.h"
#include "dsp/stk/Iir.h"
#include "dsp/stk/Noise.h"
#include "dsp/stk/SineWave.h"
#include "tests/support/Signals.h"

#include <numeric>

using namespace testing;

TEST (DSPContext, TellsEachListedClientOnceOfARealChange)
{
    struct Listener : stk::DSPClient
    {
        using DSPClient::DSPClient;
        void sampleRateChanged (double newRate, double oldRate) override { calls.emplace_back (newRate, oldRate); }

        std::vector<std::pair<double, double>> calls;
    };

    // Declared before the listeners that refer to it, so it is destroyed after them.
    stk::DSPContext context;
    Listener listener (context), stranger (context);
    context.addSampleRateAlert (&listener);
    context.addSampleRateAlert (&listener);
    context.removeSampleRateAlert (&stranger);

    // Only the first 48000 may be reported. Zero and -1 are refused, 44100 is the rate a context
    // starts with, and the second 48000 changes nothing.
    for (const auto rate : { 0.0, -1.0, 44100.0, 48000.0, 48000.0 })
        context.setSampleRate (rate);

    context.removeSampleRateAlert (&listener);
    context.setSampleRate (96000);

    EXPECT_THAT (listener.calls, ElementsAre (Pair (48000, 44100)));
}

TEST (DSPContext, WarnsOnlyWhenAskedAndThrowsErrorsRegardless)
{
    stk::DSPContext context;
    // This switch concerns errors alone: the warning below is still printed, and the errors are
    // thrown without a word on stderr.
    context.printErrors = false;

    internal::CaptureStderr();
    context.handleError ("shown", stk::StkError::WARNING);
    context.handleError ("never shown", stk::StkError::DEBUG_PRINT);
    context.showWarnings = false;
    context.handleError ("hidden", stk::StkError::WARNING);

    EXPECT_THROW (stk::DelayL (context, -1, 10), stk::StkError);
    EXPECT_THROW (stk::DelayL (context, 0, 0), stk::StkError);
    EXPECT_THROW (stk::DelayL (context, 11, 10), stk::StkError);
    // A filter needs coefficients on both sides, and the first feedback coefficient must not be
    // zero because the others are divided by it.
    EXPECT_THROW (stk::Iir (context, {}, { 1 }), stk::StkError);
    EXPECT_THROW (stk::Iir (context, { 1 }, {}), stk::StkError);
    EXPECT_THROW (stk::Iir (context, { 1 }, { 0, 1 }), stk::StkError);
    EXPECT_EQ (internal::GetCapturedStderr(), "\nshown\n");
}

TEST (Iir, FollowsItsDifferenceEquation)
{
    // 2 y[n] = 2 x[n] + 4 x[n-2] + y[n-1]
    stk::DSPContext context;
    stk::Iir filter (context, { 2, 0, 4 }, { 2, -1 });
    // Fills the filter's memory, which clear must wipe, or the 7 would leak into the response.
    filter.tick (7);
    filter.clear();

    const auto response = makeAudio (1, 4, [&] (int i) { return filter.tick (i == 0 ? 1 : 0); });
    // Divided by 2, the equation is y[n] = x[n] + 2 x[n-2] + 0.5 y[n-1]. A click gives 1, then
    // 0.5, then 0.25 + 2 = 2.25, then half of that.
    EXPECT_THAT (samplesOf (response), ElementsAre (1, 0.5, 2.25, 1.125));
}

TEST (OnePole, IsThreeDecibelsDownAtItsCorner)
{
    stk::DSPContext context;
    context.setSampleRate (48000);
    OnePoleLP low (context);
    OnePoleHP high (context);
    low.setCutoff (50);
    high.setCutoff (50);

    constexpr auto corner = 50.0 / 48000;
    // 50 Hz at 48000 has a period of 960 samples, so the input holds 20 whole periods.
    const auto input = sine (1, 19200, corner);
    const auto lows = makeAudio (1, 19200, [&] (int i) { return low.lowPass (input.getSample (0, i)); });
    const auto highs = makeAudio (1, 19200, [&] (int i) { return high.highPass (float (input.getSample (0, i))); });

    EXPECT_NEAR (levelDbAt (lows, corner), -3.01, 0.05);
    EXPECT_NEAR (levelDbAt (highs, corner), -3.01, 0.05);
}

TEST (SineWave, KeepsItsPitchThroughAChangeOfRateUnlessTheContextSaysNot)
{
    for (const auto ignore : { false, true })
    {
        stk::DSPContext context;
        context.ignoreSampleRateChange = ignore;
        stk::SineWave oscillator (context);
        // The frequency is set while the context still runs at 44100, so the change to 96000 has
        // to correct the oscillator's step. When the change is ignored the step stays at 997 /
        // 44100 cycles per sample.
        oscillator.setFrequency (997);
        context.setSampleRate (96000);

        const auto output = makeAudio (1, 1000, [&] (int) { return oscillator.tick(); });
        EXPECT_LT (largestDifference (output, sine (1, 1000, 997.0 / (ignore ? 44100 : 96000))), 2.0e-6);
    }
}

TEST (Noise, IsUniformAroundZeroAndUnrelatedBetweenSources)
{
    constexpr int length = 100000;
    SharedRandom::setSeed (1);
    stk::DSPContext context;
    stk::Noise first (context), second (context);

    const auto a = makeAudio (1, length, [&] (int) { return first.tick(); });
    const auto b = makeAudio (1, length, [&] (int) { return second.tick(); });
    const auto samples = samplesOf (a);

    EXPECT_THAT (samples, Each (AllOf (Ge (-1), Lt (1))));
    EXPECT_NEAR (std::accumulate (samples.begin(), samples.end(), 0.0) / length, 0, 0.01);
    // A uniform spread from -1 to 1 has an RMS of 1 / sqrt (3), about 0.577. With 100000 samples
    // the mean strays by roughly 0.002, well inside the tolerance above.
    EXPECT_NEAR (a.getRMSLevel (0, 0, length), 1 / std::sqrt (3.0), 0.01);

    // Seeds that are neighbours in one sequence would give the same noise, a few samples apart.
    for (int lag = 0; lag < 8; ++lag)
        EXPECT_NEAR (std::inner_product (samples.begin() + lag, samples.end(), samplesOf (b).begin(), 0.0) / length, 0,
                     0.01);
}

TEST (SharedRandom, OffsetsFillTheirPercentageAndRepeatWithTheSeed)
{
    // Seeds anew on each call, so two calls must return identical numbers.
    const auto draw = []
    {
        SharedRandom::setSeed (2);
        return makeAudio (1, 5000, [] (int) { return getRandomOffset (10); });
    };

    const auto range = draw().findMinMax (0, 0, 5000);
    // Ten percent means offsets from 0 up to 0.1. Of 5000 draws about 50 fall within 0.001 of
    // either end, so both ends are sure to be approached.
    EXPECT_THAT (range.getStart(), AllOf (Ge (0), Lt (0.001)));
    EXPECT_THAT (range.getEnd(), AllOf (Gt (0.099), Lt (0.1)));
    EXPECT_EQ (largestDifference (draw(), draw()), 0);
}
