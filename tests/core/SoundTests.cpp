// What the machine sounds like. The figures were worked out apart from the code, from the filter formulas, the
// saturation curves and the profile tables.

#include "tests/core/Rig.h"

namespace
{
using enum Param;

// The swing runs from the middle delay to the longest, so it is half of the full travel.
struct Wobble
{
    double rateHz, swingMs;
};

/** Follows the phase of a 250 Hz tone from cycle to cycle. */
Wobble measureWobble (Rig& rig, double peakDb)
{
    constexpr double toneHz = 250;
    const auto cycle = size_t (rig.samplesIn (1 / toneHz));

    // The first tone lets the model settle, and its output is dropped. Its 2 seconds are 500 whole
    // cycles, so the second tone joins on without a jump in phase.
    rig.play (rig.tone (toneHz, peakDb, 2));
    const auto output = rig.play (rig.tone (toneHz, peakDb, 3));

    std::vector<double> delaysMs;
    std::complex<double> previous;

    for (size_t start = 0; start < size_t (output.getNumSamples()); start += cycle)
    {
        std::complex<double> phasor;

        // Correlates one cycle, 192 samples at 48 kHz, with a turning phasor. The sign of the turn
        // is such that a longer delay gives a larger angle.
        for (size_t i = 0; i < cycle; ++i)
            phasor += samplesOf (output)[start + i] * std::polar (1.0, twoPi * double (i) / double (cycle));

        // The angle between two cycles, as a share of a full turn, times the 4 ms of a cycle is
        // the change in delay: 0.01 rad is 0.0064 ms. Adding up changes avoids jumps at half a
        // turn, as long as the delay moves by less than 2 ms per cycle. The first cycle has none
        // before it and counts as 0.
        delaysMs.push_back (start == 0 ? 0 : delaysMs.back() + std::arg (phasor / previous) / twoPi * 1000 / toneHz);
        previous = phasor;
    }

    const auto [lowest, highest] = std::ranges::minmax (delaysMs);
    const auto centre = (lowest + highest) / 2;
    std::vector<double> rises;

    // Upward crossings of the middle, in seconds; a smooth swing has one per period.
    for (size_t i = 1; i < delaysMs.size(); ++i)
        if (delaysMs[i - 1] < centre && delaysMs[i] >= centre)
            rises.push_back (double (i) / toneHz);

    // Between n rises lie n - 1 periods: rises at 0.5, 1.0 and 1.5 s give 2 / 1.0 = 2 Hz. With
    // fewer than two there is no period to measure, and the rate is 0.
    return { rises.size() > 1 ? double (rises.size() - 1) / (rises.back() - rises.front()) : 0, highest - centre };
}

/** The delay line glides after the LFO like a low-pass at 6.36 Hz. */
void expectWobble (Wobble measured, double rateHz, double depth)
{
    // A depth of 1 would swing by 1.1 ms if the delay followed at once. The glide shrinks this as
    // the rate rises: at 10.94 Hz the divisor is 1.99, which leaves 0.55 ms.
    const auto swingMs = 1.1 * depth / std::hypot (1.0, rateHz / 6.356);

    EXPECT_NEAR (measured.rateHz, rateHz, 0.005 * rateHz);
    EXPECT_NEAR (measured.swingMs, swingMs, 0.03 * swingMs);
}

/** How much louder a tone comes out when it is all side than when it is all mid. */
double measureWidthDb (Rig& rig, double peakDb)
{
    auto tone = rig.tone (1000, peakDb, 2);
    rig.play (tone);
    const auto midDb = rmsDb (rig.play (tone));

    // Until here both channels were the same, which is all mid. Turning the second one over makes
    // the tone all side at an unchanged level.
    tone.applyGain (1, 0, tone.getNumSamples(), -1);
    return rmsDb (rig.play (tone), 0, rig.samplesIn (1)) - midDb;
}

/** 10 ms of 500 Hz, at the very start. */
Audio blip (const Rig& rig, double seconds)
{
    // Five cycles and then silence up to the given length, so that later sound has to come from an
    // echo.
    auto audio = rig.tone (500, -20, seconds);
    audio.applyGain (rig.samplesIn (0.01), audio.getNumSamples() - rig.samplesIn (0.01), 0);
    return audio;
}

/** When the sound first reaches a fifth of the peak that it has after `from`, in seconds. */
double onsetAfter (const Rig& rig, const Audio& audio, int channel, double from)
{
    const auto start = rig.samplesIn (from);
    const auto peak = audio.getMagnitude (channel, start, audio.getNumSamples() - start);
    const auto samples = samplesOf (audio, channel).subspan (start);
    // A threshold relative to the peak makes the result independent of how loud the echo is. In
    // complete silence no sample exceeds it, and the result is the end of the audio.
    const auto onset = std::ranges::find_if (samples, [=] (double x) { return std::abs (x) > peak / 5; });

    return from + double (onset - samples.begin()) / rig.format.sampleRate;
}
} // namespace

TEST (Sound, ColoursAndDistortsAToneByTapeLevelAndControls)
{
    struct Case
    {
        Settings settings;
        // The gain is that of the tone itself, output against input. Where the list of harmonics
        // is empty, they are not checked.
        double hz, peakDb, gainDb;
        std::vector<double> harmonicsDb {}; // the second and the third, against the tone
        Rig::Format format {};
    };

    // Some rows check others. With 18 dB at the input, a tone at -78 reaches the tape at -60, as
    // in the first row, so the gain is 3.119 plus 18 - 7 = 11. A shelf or bias that is switched
    // off has to give the figure of the row without it.
    const std::vector<Case> cases {
        { tape456At15, 40, -60, 3.119 },
        { tape456At15, 10000, -60, 0.745 },
        { tape456At15, 1000, -36, -0.116, { -88.8 } },
        { tape456At15, 1000, -10, -0.644, { -105.1, -92.3 } },
        { tape456At30, 40, -60, 1.749 },
        { tape456At30, 10000, -60, -0.452 },
        { tape456At30, 1000, -10, -0.891 },
        { tape900At15, 40, -60, 1.966 },
        { tape900At15, 10000, -60, -0.135 },
        { tape900At15, 1000, -10, -1.003, { -91.1, -69.8 } },
        { tape900At30, 40, -60, 1.616 },
        { tape900At30, 10000, -60, 0.306 },
        { tape900At30, 1000, -10, 2.364, { -64.3, -51.3 } },

        { tape900At30, 1000, -10, 2.364, { -64.3, -51.3 }, { 48000, 64, 1 } },
        { tape456At15, 100, -14, 0.929, {}, { 44100, 1024, 2 } },
        { tape900At30, 5000, -14, 1.140, { -70.8, -63.8 }, { 96000, 256, 2 } },
        { tape900At15, 3000, -12, -1.568, { -94.8, -76.9 }, { 192000, 2048, 1 } },

        { { { input, 18 }, { output, -7 } }, 40, -78, 3.119 + 11 },
        { { { lowShelfGain, 10 } }, 40, -60, 6.273 },
        { { { lowShelfGain, 10 }, { lowShelfOn, 0 } }, 40, -60, 3.119 },
        { { { highShelfGain, -10 }, { shelfPosition, 1 } }, 10000, -60, -6.000 },
        { { { highShelfGain, -10 }, { highShelfOn, 0 } }, 10000, -60, 0.745 },
        { tape900At15 + Settings { { lowBias, 10 } }, 20, -60, 6.189 },
        { tape900At15 + Settings { { lowBias, -10 } }, 20, -60, -1.383 },
        { tape900At15 + Settings { { lowBias, -10 }, { lowBiasOn, 0 } }, 40, -60, 1.966 },
        { tape900At15 + Settings { { highBias, -10 } }, 10000, -60, -1.596 },
        { tape900At30 + Settings { { highBias, 10 } }, 1000, -10, 2.858, { -49.4, -49.9 } },
        { tape900At30 + Settings { { highBias, 10 }, { highBiasOn, 0 } }, 1000, -10, 2.364, { -64.3, -51.3 } },
        { tape900At15 + Settings { { loFiOn, 1 }, { loFiRange, 10 } }, 100, -60, -15.981 },
        { tape900At15 + Settings { { loFiOn, 1 }, { loFiRange, -10 } }, 4000, -60, -14.544 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << describe (c.settings) << c.hz << " Hz at " << c.peakDb << " dB");
        // Without wow, which would spread the tone over nearby frequencies and blur its level.
        Rig rig (noWow + c.settings, c.format);

        // Four seconds to settle, then 0.4 seconds to measure. These hold a whole number of cycles
        // of all the tones in the table: 8 at 20 Hz, 16 at 40 Hz.
        rig.play (rig.tone (c.hz, c.peakDb, 4));
        const auto heard = rig.play (rig.tone (c.hz, c.peakDb, 0.4));
        // The frequency is passed as a fraction of the sample rate. The last channel is measured:
        // the right one in stereo, the single one in mono.
        const auto levelOf = [&] (size_t harmonic)
        { return levelDbAt (heard, double (harmonic) * c.hz / c.format.sampleRate, c.format.channels - 1); };

        EXPECT_NEAR (levelOf (1) - c.peakDb, c.gainDb, 0.02);

        // Index 0 is the second harmonic, hence the 2.
        for (size_t i = 0; i < c.harmonicsDb.size(); ++i)
            EXPECT_NEAR (levelOf (i + 2) - levelOf (1), c.harmonicsDb[i], 0.5);
    }
}

TEST (Sound, WaversAtTheRateAndDepthThatWowAndFlutterSet)
{
    struct Case
    {
        Settings settings;
        double rateHz, depth;
    };

    // The depth is a share of the 1.1 ms in expectWobble, before the glide reduces it.
    const std::vector<Case> cases {
        { {}, 1.9424, 0.04607 },
        { { { wow, 0 }, { flutter, 5 } }, 1.9112, 0.0394 },
        { tape900At30 + Settings { { wow, 100 }, { flutter, 100 } }, 3.0032, 0.07624 },
        { { { modulationMode, 0 } }, 3.692, 0.13546 },
        { { { modulationMode, 0 }, { wow, 100 }, { flutter, 50 } }, 10.94, 1.0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (describe (c.settings));
        Rig rig (c.settings);
        expectWobble (measureWobble (rig, -60), c.rateHz, c.depth);
    }
}

// At this level the model stands between two zones that agree on these values, and so does not write them.
TEST (Sound, KnobsThatScaleTheProfileWorkAtOrdinaryLevels)
{
    constexpr double ordinaryDb = -16;

    // The tone comes before the knobs are turned, so that the model has settled at this level and
    // their effect cannot come from entering a zone.
    Rig rig (tape900At30);
    rig.play (rig.tone (250, ordinaryDb, 1));

    rig.set (wow, 100);
    rig.set (flutter, 100);
    expectWobble (measureWobble (rig, ordinaryDb), 3.0032, 0.07624);

    // Both values are still at 100; a control that is not active must lose its effect all the
    // same.
    rig.processor.setControlActive (idOf (wow), false);
    rig.processor.setControlActive (idOf (flutter), false);
    expectWobble (measureWobble (rig, ordinaryDb), 1.88, 0.0394);

    Rig wide (noWow + tape456At30);

    // One rig goes through all three positions, so the widener has to follow a change made after
    // the preparation.
    for (const auto& [position, widthDb] : { std::pair { 2.0f, 2.84 }, { 1.0f, 1.755 }, { 0.0f, 1.085 } })
    {
        wide.set (widener, position);
        EXPECT_NEAR (measureWidthDb (wide, ordinaryDb), widthDb, 0.02);
    }
}

TEST (Sound, TheFlangerCancelsAToneThatItsDelayTurnsOver)
{
    // A delay of 1.1 ms is half a period of the first tone (455 Hz), which meets its own inverse,
    // and a whole period of the second (909 Hz), which adds to itself. A sine that peaks at -57 dB
    // has an RMS level of -60, from which both limits are counted.
    Rig rig ({ { flange, 1 }, { wow, 0 } });

    EXPECT_LT (rmsDb (rig.play (rig.tone (1 / 2.2e-3, -57, 2)), 0, 48000), -60 - 24);
    EXPECT_GT (rmsDb (rig.play (rig.tone (1 / 1.1e-3, -57, 2)), 0, 48000), -60 - 1);
}

TEST (Sound, EchoesOnTimeOnBothSidesFromTheStart)
{
    struct Case
    {
        Settings settings;
        double firstSeconds, secondSeconds;
        Rig::Format format {};
    };

    // The time between echoes is a distance over the tape speed: 0.25 s at 7.5 inches per second,
    // 0.0625 s at 30. In the last row the offset of 3 adds 30 ms to the first echo, 0.0625 + 0.03
    // = 0.0925, and the second follows 0.0625 later.
    const std::vector<Case> cases {
        { { { delaySpeed, 0 } }, 0.25, 0.5 },
        { { { delaySpeed, 1 } }, 0.125, 0.25, { 96000, 128, 2 } },
        { { { delaySpeed, 2 }, { delayOffset, 3 } }, 0.0925, 0.155, { 44100, 512, 1 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (describe (c.settings));
        // A blend of 100 leaves the dry tone out; with it in the mix, the first onset would be at
        // 0.
        Rig rig (noWow + c.settings + Settings { { delayOn, 1 }, { delayBlend, 100 }, { delayFeedback, 60 } },
                 c.format);
        const auto heard = rig.play (blip (rig, 1));

        for (int channel = 0; channel < c.format.channels; ++channel)
        {
            // Centre and tolerance together allow the echo to be up to 4 ms late, but not early.
            EXPECT_NEAR (onsetAfter (rig, heard, channel, 0), c.firstSeconds + 0.002, 0.002);
            // The search starts 20 ms ahead of the second echo, when the 10 ms of the first are
            // over.
            EXPECT_NEAR (onsetAfter (rig, heard, channel, c.secondSeconds - 0.02), c.secondSeconds + 0.003, 0.003);
        }

        // With feedback, the echoes may peak at most 6 dB above the blip's own -20 dB.
        EXPECT_LT (toDb (heard.getMagnitude (0, heard.getNumSamples())), -20 + 6);
    }
}

TEST (Sound, HissesByTapeAndAmountAtAnyRate)
{
    struct Case
    {
        Settings settings;
        double levelDb, sampleRate = 48000;
    };

    const std::vector<Case> cases {
        { tape456At15, -46.96 }, { tape456At30, -51.71 },      { tape900At15, -47.52 },
        { tape900At30, -51.52 }, { { { hiss, 40 } }, -85.96 }, { tape456At15, -47.94, 22050 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (describe (c.settings));
        // The row's settings come after the full hiss, so the one with 40 overrides it.
        Rig rig (Settings { { hiss, 100 } } + c.settings, { .sampleRate = c.sampleRate });
        const auto heard = rig.play (rig.silence (4));

        EXPECT_NEAR (rmsDb (heard, 0), c.levelDb, 0.25);
        EXPECT_NEAR (rmsDb (heard, 1), c.levelDb, 0.25);
    }
}

TEST (Sound, HissDimLowersTheHissOfEveryInstanceWhileTheTransportStands)
{
    Rig rig ({ { hiss, 100 } }), other;
    const auto hissDb = [&] { return rmsDb (rig.play (rig.silence (1))); };

    rig.playing = false;
    EXPECT_NEAR (hissDb(), -47, 0.5);
    // The flag reflects what the play head said during the render just before.
    EXPECT_FALSE (rig.processor.hostIsPlaying);

    // Set on the other instance and heard in this one, because the dimming is shared within the
    // process. The render above had the transport stopped too, but no dimming, and was at full
    // level.
    other.set (hissDim, 1);
    EXPECT_NEAR (hissDb(), -47 - 65, 0.5);

    rig.playing = true;
    EXPECT_NEAR (hissDb(), -47, 0.5);
    EXPECT_TRUE (rig.processor.hostIsPlaying);
}

// The levels are those of a plain, sample-by-sample model of the chain. A filter, a mixer or a trim that glided in from
// its default would miss them.
TEST (Sound, ARenderIsAtItsLevelFromTheStart)
{
    struct Case
    {
        Settings settings;
        int blockSize;
        double hz, peakDb;
        double from, to; // seconds
        double expectedDb;
    };

    const auto gains = Settings { { output, -12 }, { input, 6 }, { highShelfGain, 10 } };

    const std::vector<Case> cases {
        { {}, 512, 1000, -30, 0.002, 0.007, -33.81 },
        { tape456At30 + gains, 2048, 4000, -30, 0.002, 0.007, -34.62 },
        { { { flange, 1 } }, 512, 250, -30, 0.004, 0.012, -32.68 },
        { { { delayOn, 1 }, { delayBlend, 0 } }, 512, 1000, -30, 0.002, 0.007, -33.81 },
        { { { lowShelfGain, 10 } }, 4096, 40, -30, 0.1, 0.15, -26.38 },
        { {}, 4096, 40, -30, 0.025, 0.075, -30.49 },
        { { { shelfPosition, 1 }, { highShelfGain, 10 } }, 4096, 8000, -30, 0.002, 0.007, -27.56 },
        { noWow, 512, 1000, -30, 0, 0.001, -34.27 },
        { tape456At30, 4096, 1000, 0, 0.03, 0.05, -3.72 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (describe (c.settings));
        Rig rig (c.settings, { .blockSize = c.blockSize });

        // There is no settling pass, because the opening itself is what counts. The level is taken
        // from the left channel; the right one is muted.
        auto tone = rig.tone (c.hz, c.peakDb, 0.3);
        tone.applyGain (1, 0, tone.getNumSamples(), 0);
        // A sine that peaks at -30 dB has an RMS level of -33.01, so the -33.81 of the first row
        // means a gain of -0.8 dB.
        const auto opening = rig.play (tone).getRMSLevel (0, rig.samplesIn (c.from), rig.samplesIn (c.to - c.from));

        EXPECT_NEAR (toDb (opening), c.expectedDb, 0.05) << c.hz << " Hz";
    }
}

TEST (Sound, ARenderDoesNotDependOnWhatWasPlayedBeforeItsPreparation)
{
    // High feedback leaves plenty of sound in the delay, and the flutter keeps the modulation
    // moving. Either would carry over if the preparation did not start it afresh.
    const Settings settings { { delayOn, 1 }, { delayFeedback, 100 }, { delayOffset, 10 }, { flutter, 60 } };
    Rig fresh (settings), used (settings);

    used.play (used.tone (300, -12, 1));
    prepare (used.processor);

    // No old echo.
    EXPECT_LT (rmsDb (used.play (used.silence (1))), -100);
    // The fresh rig plays the same second of silence as the used one, so that both modulations
    // have advanced equally when they are compared.
    fresh.play (fresh.silence (1));

    // The wow is at the same point of its swing.
    const auto tone = fresh.tone (3000, -20, 1);
    EXPECT_LT (residualDb (used.play (tone), fresh.play (tone)), -70);
}

TEST (Sound, TheTracksLeakIntoEachOtherFaintly)
{
    for (const auto& [tape, leakDb] : { std::pair { tape900At15, -89.9 + 0.24 }, { tape900At30, -91.9 + 0.38 } })
    {
        // Switched through, so that the widener does not hide it.
        Rig rig (noWow + tape);
        rig.play (rig.silence (1));
        rig.processor.setNonRealtime (true);
        rig.set (Param::tape, 1);

        auto tone = rig.tone (1000, -20, 1);
        // With the tone on the left alone, what comes out on the right is leakage. It is measured
        // against the left input.
        tone.applyGain (1, 0, tone.getNumSamples(), 0);

        EXPECT_NEAR (rmsDb (rig.play (tone), 1) - rmsDb (tone), leakDb, 0.05);
    }
}

TEST (Sound, SwitchedThroughItIsAWireUntilTheTapeHasTurnedTheLimiterOn)
{
    // Hiss, delay and lo-fi are on to show that the through position leaves them out, while
    // polarity still acts. The output has to match the inverted input exactly, even at a peak of
    // 12 dB, where a limiter would show.
    Rig rig (noWow + through + Settings { { hiss, 100 }, { delayOn, 1 }, { loFiOn, 1 }, { polarity, 1 } });
    rig.processor.setNonRealtime (true);

    const auto loud = rig.tone (1000, 12, 0.5);
    auto inverted = loud;
    inverted.applyGain (-1);
    EXPECT_EQ (largestDifference (rig.play (loud), inverted), 0);

    // The quiet zone leaves the threshold at -6.2 dB.
    rig.set (tape, 0);
    rig.play (rig.silence (1));
    rig.set (tape, 1);

    // Samples 12000 to 23999 are the second half of the tone, so the limiter has 0.25 s to settle.
    const auto peakDb = [&] (double inputDb)
    { return toDb (rig.play (rig.tone (1000, inputDb, 0.5)).getMagnitude (12000, 12000)); };

    // The lower peak passes unchanged, and the higher one is held at 0 dB.
    EXPECT_NEAR (peakDb (-2), -2, 0.01);
    EXPECT_NEAR (peakDb (12), 0, 0.1);
}
