// How changes reach the sound, and what the processor reports back.

#include "tests/core/Rig.h"

namespace
{
using enum Param;

constexpr double sameSoundDb = -65; // the drift alone stays below this

// Gives the gain in dB that a quiet tone meets, 0 for none: a sine with a peak of -60 dB has an
// RMS of -63.01 dB, which the sum cancels. It also moves the rig on by a second of sound.
double loudnessDb (Rig& rig)
{
    return rmsDb (rig.play (rig.tone (1000, -60, 1)), 0, rig.samplesIn (0.8)) + 63.01;
}

// Calls the timer callback by hand, so that a fade can be measured step by step. A timer that has
// stopped too early fails the assertion, which leaves this function but not the test that called
// it.
void tick (Rig& rig, PluginProcessor::TimerId timer, int times = 1)
{
    for (int i = 0; i < times; ++i)
    {
        ASSERT_TRUE (rig.processor.isTimerRunning (timer));
        rig.processor.timerCallback (timer);
    }
}

// Of a quiet 1 kHz tone.
constexpr double gainAt15Db = 0.05, gainAt30Db = -1.213;
} // namespace

TEST (MomentaryBypass, SoundsLikeTheNeutralValueAndKeepsTheSetOne)
{
    // The neutral value is what the suspended control must sound like, and context holds the
    // settings it is tried under, such as an echo that is switched on.
    struct Case
    {
        Param param;
        float value, neutral;
        Settings context {};
    };

    const Settings echo { { delayOn, 1 }, { delaySpeed, 2 } };

    const std::vector<Case> cases {
        { wow, 80, 0 },
        { flutter, 80, 0, { { modulationMode, 0 } } },
        { loFiRange, 6, 0, noWow + Settings { { loFiOn, 1 } } },
        { delayHighPass, 900, 1, echo },
        { delayLowPass, 600, 21000, echo },
        { delayFeedback, 90, 0, echo },
        { delayOffset, 4, 0, echo },
        { delayBlend, 10, 50, echo },
        { lowShelfGain, 8, 0 },
        { highShelfGain, -8, 0 },
        { lowBias, -7, 0 },
        { highBias, 7, 0 },
        { hiss, 100, 0 },
    };

    const auto noise = swellingNoise (2, 24000, 0.1);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (nameOf (c.param));

        // The control is away from its value for the first half of the render, and may be back for the second.
        const auto render = [&] (const std::function<void (Rig&)>& leave, const std::function<void (Rig&)>& comeBack)
        {
            Rig rig (c.context + Settings { { c.param, c.value } });
            leave (rig);
            rig.play (noise);
            comeBack (rig);
            return rig.play (noise);
        };

        const auto turnAway = [&] (Rig& rig) { rig.set (c.param, c.neutral); };
        const auto turnBack = [&] (Rig& rig) { rig.set (c.param, c.value); };
        const auto suspend = [&] (Rig& rig) { rig.processor.setControlActive (idOf (c.param), false); };
        const auto restore = [&] (Rig& rig) { rig.processor.setControlActive (idOf (c.param), true); };
        // Runs halfway through the render, with the control still suspended, and makes sure that
        // its set value has not been touched.
        const auto checkKept = [&] (Rig& rig) { EXPECT_NEAR (rig.processor.getMirror (c.param), c.value, 0.01); };

        const auto neutral = render (turnAway, turnAway), back = render (turnAway, turnBack);

        // The two references have to differ clearly, or the comparisons below would pass for a
        // control that cannot be heard.
        EXPECT_GT (residualDb (back, neutral), -45);
        EXPECT_LT (residualDb (render (suspend, checkKept), neutral), sameSoundDb);
        EXPECT_LT (residualDb (render (suspend, restore), back), sameSoundDb);
    }
}

TEST (TapeSwitch, ActsAtTheBottomOfADipOfSixDecibels)
{
    Rig rig (noWow);
    loudnessDb (rig);

    // The change first waits for the request timer. Then each of five steps takes 0.1 off the
    // gain: after four the old speed still plays at 0.6, and the fifth reaches 0.5, which is -6
    // dB, and changes the speed.
    rig.set (ips, 1);
    tick (rig, PluginProcessor::requestTimer);
    tick (rig, PluginProcessor::fadeDownTimer, 4);
    EXPECT_NEAR (loudnessDb (rig), gainAt15Db + toDb (0.6), 0.05);

    tick (rig, PluginProcessor::fadeDownTimer);
    EXPECT_NEAR (loudnessDb (rig), gainAt30Db + toDb (0.5), 0.05);

    // Five steps lead back up to full level, and after them neither timer may go on running.
    tick (rig, PluginProcessor::fadeUpTimer, 5);
    EXPECT_NEAR (loudnessDb (rig), gainAt30Db, 0.05);
    EXPECT_FALSE (rig.processor.isTimerRunning (PluginProcessor::fadeDownTimer));
    EXPECT_FALSE (rig.processor.isTimerRunning (PluginProcessor::fadeUpTimer));
}

TEST (TapeSwitch, JumpsToFullLevelOnceItIsThrough)
{
    Rig rig (noWow);
    rig.set (tape, 1);
    tick (rig, PluginProcessor::requestTimer);
    tick (rig, PluginProcessor::fadeDownTimer, 5);

    // The fade-up timer is not called here, so the fifth step down has to restore the full level
    // by itself.
    EXPECT_NEAR (loudnessDb (rig), 0, 0.01);
}

TEST (TapeSwitch, ActsAtOnceWhereNoFadeCanOrShouldRun)
{
    // Leaves the fade two steps down, at a gain of 0.8, with the old speed still playing.
    const auto moveAndStartFade = [] (Rig& rig)
    {
        rig.set (ips, 1);
        tick (rig, PluginProcessor::requestTimer);
        tick (rig, PluginProcessor::fadeDownTimer, 2);
    };

    const std::map<std::string, std::function<void (Rig&)>> cases {
        { "dimming off",
          [] (Rig& rig)
          {
              rig.processor.parameterChanged (SettingKey::fxDimming, 0);
              rig.set (ips, 1);
          } },
        { "offline",
          [] (Rig& rig)
          {
              rig.processor.setNonRealtime (true);
              rig.set (ips, 1);
          } },
        { "a bounce begins in the fade",
          [&] (Rig& rig)
          {
              moveAndStartFade (rig);
              rig.processor.setNonRealtime (true);
          } },
        { "prepared in the fade",
          [&] (Rig& rig)
          {
              moveAndStartFade (rig);
              prepare (rig.processor);
          } },
    };

    for (const auto& [name, change] : cases)
    {
        Rig rig (noWow);
        loudnessDb (rig);
        change (rig);
        // No timer is called after the change, so the new speed must already play and the dip must
        // be gone; a gain left at 0.8 would read 1.94 dB too low.
        EXPECT_NEAR (loudnessDb (rig), gainAt30Db, 0.05) << name;
    }
}

TEST (Latency, IsWhatTheHostIsToldOnEveryPath)
{
    struct Case
    {
        Settings settings;
        double sampleRate;
        int latency;
    };

    // The first four fit 1.1 ms rounded down to whole samples: 48000 x 0.0011 = 52.8 gives 52. The
    // noWow settings and the flanger report none.
    const std::vector<Case> cases {
        { {}, 44100, 48 },   { {}, 48000, 52 },   { {}, 96000, 105 },
        { {}, 192000, 211 }, { noWow, 48000, 0 }, { { { flange, 1 } }, 48000, 0 },
    };

    const auto noise = swellingNoise (2, 3000, 0.5);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << describe (c.settings) << c.sampleRate << " Hz");
        const Rig::Format format { .sampleRate = c.sampleRate };
        const auto expected = delayedBy (c.latency, noise);

        // Gain, hiss and polarity are set so that any of them leaking into the bypass would show:
        // the input must come out unchanged, only later by the latency.
        Rig bypassed (c.settings + Settings { { bypass, 1 }, { input, 12 }, { hiss, 100 }, { polarity, 1 } }, format);
        EXPECT_EQ (bypassed.processor.getLatencySamples(), c.latency);
        EXPECT_EQ (largestDifference (bypassed.play (noise, 37), expected), 0);
        EXPECT_EQ (largestDifference (Rig (c.settings + through, format).play (noise), expected), 0);

        Rig rig (c.settings, format);
        auto byHost = noise;
        rig.processor.processBlockBypassed (byHost, rig.midi);
        EXPECT_EQ (largestDifference (byHost, expected), 0);

        // The wow swings the tape's own delay by 5 %. The flanger's direct half is not delayed at all.
        rig.play (rig.silence (1));
        const auto response = rig.play (impulse (2, 512, 0, 0.01));
        const auto arrival = std::ranges::find_if (samplesOf (response), [] (double x) { return x > 0.003; });
        // The tolerance shrinks with the latency: 3.64 samples for 52, and none for 0, where the
        // impulse has to come out in the very first sample.
        EXPECT_NEAR (double (arrival - samplesOf (response).begin()), c.latency, 0.07 * c.latency);
    }
}

TEST (Latency, FollowsTheSwitchesAtOnceAndBypassStepsInWithoutAGap)
{
    Rig rig;
    const auto noise = swellingNoise (2, 1000, 0.5);
    rig.play (noise);

    rig.set (bypass, 1);
    // The last 52 samples of the noise were still on their way when bypass came on, and must come
    // out before the silence does.
    EXPECT_THAT (samplesOf (rig.play (rig.silence (0.01))).first (52),
                 testing::ElementsAreArray (samplesOf (noise).last (52)));

    rig.set (flange, 1);
    EXPECT_EQ (rig.processor.getLatencySamples(), 0);
    EXPECT_EQ (largestDifference (rig.play (noise), noise), 0);
}

TEST (Meters, ListenWhereTheSettingsPutThem)
{
    struct Case
    {
        Settings settings;
        bool afterInputStages;
        int channels;
        std::array<float, 4> levelsDb; // input left and right, output left and right
    };

    const Settings gains { { input, 6 }, { output, -3 } };
    const Settings shelf { { highShelfGain, 10 } };

    // The input gain adds 6 dB and the output gain takes 3 off, so -20 shows as -14 after the
    // input stages and as -17 at the output. The right channel is 6 dB quieter, and mono repeats
    // the left. The shelf lifts the 18 kHz tone by 6.9 dB, and its position decides whether the
    // input meter sees that. Bypassed, all four rest at the floor.
    const std::vector<Case> cases {
        { gains, false, 2, { -20, -26, -17, -23 } },
        { gains, true, 2, { -14, -20, -17, -23 } },
        { gains, false, 1, { -20, -20, -17, -17 } },
        { shelf, true, 1, { -20, -20, -13.1f, -13.1f } },
        { shelf + Settings { { shelfPosition, 1 } }, true, 1, { -13.1f, -13.1f, -13.1f, -13.1f } },
        { { { bypass, 1 } }, false, 2, { -60, -60, -60, -60 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (describe (c.settings));
        Rig rig (through + c.settings, { .channels = c.channels });
        gRawInputMeter = c.afterInputStages ? 1.0f : 0.0f;

        auto tone = rig.tone (18000, -20 + 3.01, 0.1);

        if (c.channels == 2)
            tone.applyGain (1, 0, tone.getNumSamples(), fromDb (-6));

        const auto readAll = [&]
        {
            auto& p = rig.processor;
            return std::array { p.readAndResetRmsLevel (false, 0), p.readAndResetRmsLevel (false, 1),
                                p.readAndResetRmsLevel (true, 0), p.readAndResetRmsLevel (true, 1) };
        };

        // The first reading takes the start of the tone with it and is thrown away, so the second
        // covers only what was played since.
        rig.play (tone);
        readAll();
        rig.play (tone);

        const auto levels = readAll();
        ASSERT_THAT (levels, testing::Each (testing::Ne (std::nullopt)));
        const auto valueOf = [&levels] (size_t i) { return levels[i].value_or (NAN); };
        const std::array values { valueOf (0), valueOf (1), valueOf (2), valueOf (3) };
        EXPECT_THAT (values, testing::Pointwise (testing::FloatNear (0.1f), c.levelsDb));

        // A read right after finds no new block, and one after a block of silence finds the floor.
        EXPECT_THAT (readAll(), testing::Each (std::nullopt));
        rig.play (constant (2, 48000, 0));
        readAll();
        rig.play (constant (2, 64, 0));
        EXPECT_THAT (readAll(), testing::Each (std::optional (-60.0f)));
    }
}

TEST (Meters, HoldTheHighestMeanOfTheLastFewBlocks)
{
    for (const auto& [blockSize, windowLength] : { std::pair { 64, 18 }, { 512, 3 }, { 2048, 1 }, { 4096, 16 } })
    {
        Rig rig (through, { .blockSize = blockSize });
        rig.play (constant (2, 20 * blockSize, 0.01));
        rig.processor.readAndResetRmsLevel (false, 0);

        // Twenty quiet blocks have filled even the longest window of 18. The mean is taken over
        // decibels: one block at 0 among two at -40 gives -40 + 40 / 3 = -26.67. The silence that
        // follows pushes the loud block out again, so only a held maximum can still show it.
        rig.play (constant (2, blockSize, 1));
        rig.play (constant (2, 20 * blockSize, 0));

        EXPECT_NEAR (rig.processor.readAndResetRmsLevel (false, 0).value_or (NAN), -40 + 40.0 / windowLength, 0.01)
            << blockSize;
    }
}

TEST (Meters, ShowWhichBandIsWorking)
{
    // 10.2 dB over the threshold of the fourth band, at 4:1. The low bands do not hear it.
    Rig rig (tape900At30);
    rig.play (rig.tone (8000, -9.6 + 3.01, 2));

    const auto gains = rig.processor.getHeldBandGains();
    EXPECT_NEAR (gains[0], 0, 0.01);
    EXPECT_NEAR (gains[1], 0, 0.01);
    // At 4:1 three quarters of the excess are taken away: 10.2 x 0.75 = 7.65.
    EXPECT_NEAR (gains[3], 7.65, 0.2);

    rig.processor.resetHeldBandGains();
    EXPECT_THAT (rig.processor.getHeldBandGains(), testing::Each (0.0));
}
