/*
 * Renders test signals through a newly built TapeEngine and measures the output, either against
 * worked values or against a second render. Settings come in layers, and a test usually puts its
 * own case on top of a shared base. Where absolute levels count, that base is the neutral layer;
 * where only an audible difference counts, both renders share their context and differ in what is
 * under test.
 */
#include "engine/TapeEngine.h"
#include "tests/support/Signals.h"

namespace
{
using enum EngineParameter;
using EngineSettings = std::vector<EngineSetting>;

/** Leaves a wire. The gain in front makes up for what the base saturator takes even with no drive. */
const EngineSettings neutral { { skipInputTrim, 1 }, { outputGainDb, 0 }, { wetGainDb, 0 },      { busPosition, -1 },
                               { groupAOn, 0 },      { groupDOn, 0 },     { keyHighPassHz, 0 },  { compRatio, 1 },
                               { baseDrive, 0 },     { harmonics, 0 },    { section2Gain, 0.3f } };

/** The same every time: the seed is fixed and the clock stands still. */
Audio render (std::initializer_list<EngineSettings> layers, Audio audio, double sampleRate = 48000)
{
    // Set before the engine is built, so that random numbers drawn during construction or
    // preparation repeat as well.
    SharedRandom::setSeed (563);

    TapeEngine engine;
    engine.setClock ([] { return 0u; });
    engine.prepare (specAt (sampleRate, audio.getNumChannels()));

    // Later layers win: a case that sets skipInputTrim to 0 overrides the 1 from the neutral
    // layer. That is why the order of the list matters.
    for (const auto& settings : layers)
        for (const auto& [parameter, value] : settings)
            engine.setParameter (parameter, value);

    // Comes after the last parameter, so that the filters take up the final settings before any
    // audio passes.
    engine.snapFilters();
    return processed (engine, std::move (audio));
}

// Parameters appear as their enum numbers, which is enough to find the failing case in its table.
std::string describe (const EngineSettings& settings)
{
    std::ostringstream text;

    for (const auto& [parameter, value] : settings)
        text << "parameter " << int (parameter) << " = " << value << "; ";

    return text.str();
}
} // namespace

TEST (TapeEngine, RoutesAndScalesASteadySignal)
{
    // In mid-side mode the input has a mid of (0.5 + 0.1) / 2 = 0.3 and a side of 0.2. Mode 1
    // works on the mid: doubled to 0.6, it gives 0.8 and 0.4. Mode 2 works on the side: doubled to
    // 0.4, it gives 0.7 and -0.1. With singleComponent the other part is left out.
    struct Case
    {
        EngineSettings settings;
        double left, right; // from 0.5 and 0.1
    };

    // 20 * log10 (2), the decibels that double an amplitude. Minus two of them make a threshold of
    // 0.25.
    constexpr float twice = 6.0206f;
    // Doubles the wet path only, so the delta output, dry less wet, becomes 0.5 - 1 = -0.5.
    const EngineSetting wetTwice { section1Gain, twice };

    // With dryShare at 0.5, wetGainDb doubles the whole mix to 1, but with busOnWet only the wet
    // half: 0.25 + 0.5 = 0.75. A key link of 50 percent moves 0.5 and 0.1 halfway to their mean of
    // 0.3, giving 0.4 and 0.2. Bus position 0 limits ahead of the wet gain, so 0.25 is then
    // doubled to 0.5, while position 2 limits after it.
    const std::vector<Case> cases {
        { {}, 0.5, 0.1 },
        { { { skipInputTrim, 0 }, { inputTrimDb, -twice } }, 0.25, 0.05 },
        { { { outputGainDb, twice }, { invertOutput, 1 } }, -1, -0.2 },
        { { { invertWork, 1 }, { dryShare, 0.25f } }, -0.25, -0.05 },
        { { { dryShare, 0.5f }, { wetGainDb, twice } }, 1, 0.2 },
        { { { dryShare, 0.5f }, { wetGainDb, twice }, { busOnWet, 1 } }, 0.75, 0.15 },
        { { { deltaOutput, 1 } }, 0, 0 },
        { { { deltaOutput, 1 }, wetTwice }, -0.5, -0.1 },
        { { { midSideMode, 1 }, wetTwice }, 0.8, 0.4 },
        { { { midSideMode, 2 }, wetTwice }, 0.7, -0.1 },
        { { { midSideMode, 1 }, { singleComponent, 1 } }, 0.3, 0.3 },
        { { { midSideMode, 2 }, { singleComponent, 1 } }, 0.2, -0.2 },
        { { { listenKey, 1 }, { deltaOutput, 1 }, { invertOutput, 1 }, wetTwice }, -0.5, -0.1 },
        { { { listenKey, 1 }, { keyLink, 1 }, { keyLinkPercent, 50 } }, 0.4, 0.2 },
        { { { listenKey, 1 }, { keyHighPassHz, 80 } }, 0, 0 },
        { { { listenKey, 1 }, { keyHighPassHz, 80 }, { keySvf, 1 } }, 0, 0 },
        { { { listenKey, 1 }, { groupCOn, 1 }, { groupCMode, 0 }, { groupCAmount, 0.5f } }, 0.75, 0.15 },
        { { { groupAOn, 1 }, { groupAMode, 0 }, { groupAAmount, 1 } }, 1, 0.2 },

        // Limiting at 0.25, wherever it stands.
        { { { outputPairOn, 1 }, { outputThreshold, -2 * twice } }, 0.25, 0.1 },
        { { { busPosition, 0 }, { busThreshold, -2 * twice }, wetTwice }, 0.5, 0.2 },
        { { { busPosition, 1 }, { busThreshold, -2 * twice }, wetTwice }, 0.2588, 0.2 },
        { { { busPosition, 2 }, { busThreshold, -2 * twice }, wetTwice }, 0.25, 0.2 },
        { { { busPosition, 3 }, { busThreshold, -2 * twice }, { listenKey, 1 } }, 0.25, 0.1 },
    };

    // Half a second of a constant level, read at its last sample, lets the limiters settle and the
    // key high-pass decay to zero.
    auto input = constant (2, 24000, 0.5);
    input.applyGain (1, 0, 24000, 0.2);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (describe (c.settings));
        const auto heard = render ({ neutral, c.settings }, input);

        // The tolerance is tight enough to tell bus position 1, at 0.2588, from position 2, at
        // 0.25.
        EXPECT_NEAR (heard.getSample (0, 23999), c.left, 0.004);
        EXPECT_NEAR (heard.getSample (1, 23999), c.right, 0.004);
    }
}

// Group B at 0.5 adds half of its band to the tone, hence a factor of 1.5; mode 0 gives half of
// that in decibels, and mode 2 leaves the band at 0.4 times its amount. Two bands of amount 1 at
// the same frequency add up to 1 + 1 + 1 = 3, where one after the other would give 4.
TEST (TapeEngine, ShapesAToneByItsGroupsAndItsCompressor)
{
    struct Case
    {
        EngineSettings settings;
        double gainDb; // of 1 kHz at -20 dB
    };

    // With the sine folder for a base saturator, the gain reduction drives none, and the make-up is 0.4 dB higher.
    const EngineSettings clean {
        { grSaturation, 0 }, { section2Gain, -0.1f }, { compAttack, 0 }, { autoRelease, 0 }, { compRelease, 10 }
    };

    // The tone counts as -20 dB, its peak. Against a threshold of -26 it is 6 dB over, and 3:1
    // takes off 6 * 2/3 = 4 dB. At -50 the reduction would be 20 dB, but compRange stops it at 9.
    // With the expander at 1, lying 6 dB under -14 costs the same 4 dB. In the last case group D
    // doubles the key, so 6.02 dB over at 2:1 gives -3.01 although the tone itself sits on the
    // threshold.
    const std::vector<Case> cases {
        { { { groupBHz, 1000 }, { groupBAmount, 0.5f } }, toDb (1.5) },
        { { { groupBHz, 1000 }, { groupBAmount, 0.5f }, { groupBMode, 0 } }, toDb (1.5) / 2 },
        { { { groupBHz, 1000 }, { groupBAmount, 1.2f }, { groupBMode, 2 } }, toDb (0.4 * 1.2) },
        { { { groupBHz, 1000 }, { groupBAmount, 0.5f }, { groupBMode, 1.5f } }, 0 },

        // Both bands are copied before either is added.
        { { { groupAOn, 1 }, { groupAHz, 1000 }, { groupAAmount, 1 }, { groupBHz, 1000 }, { groupBAmount, 1 } },
          toDb (3) },

        { { { compThreshold, -26 }, { compRatio, 3 } }, -4 },
        { { { compThreshold, -26 }, { compRatio, 3 }, { expander, 0.5f } }, -4 },
        { { { compThreshold, -50 }, { compRatio, 3 }, { compRange, 9 } }, -9 },
        { { { compThreshold, -14 }, { compRatio, 3 }, { expander, 1 } }, -4 },
        { { { compThreshold, -20 },
            { compRatio, 2 },
            { groupDOn, 1 },
            { groupDMode, 1 },
            { groupDHz, 1000 },
            { groupDAmount, 1 } },
          -3.01 },
    };

    for (const auto& c : cases)
    {
        // An amplitude of 0.1 is -20 dB, so adding 20 to the measured level gives the gain.
        const auto heard = render ({ neutral, clean, c.settings }, sine (1, 48000, 1 / 48.0, 0.1));
        EXPECT_NEAR (levelDbAt (heard, 1 / 48.0) + 20, c.gainDb, 0.05) << describe (c.settings);
    }
}

TEST (TapeEngine, HeedsTheParametersThatShowOnlyInMovingSound)
{
    struct Case
    {
        EngineSetting change;
        // Goes into both renders. It holds what the change needs in order to be heard, such as
        // autoRelease off for a release time set by hand.
        EngineSettings context {};
    };

    // Keeps the compressor at work in both renders, or its time settings would have nothing to act
    // on.
    const EngineSettings compressing { { compThreshold, -20 }, { compRange, 30 } };
    const EngineSettings setRelease { { autoRelease, 0 } };

    const std::vector<Case> cases {
        { { compAttack, 0.02f } },
        { { compRelease, 0.01f }, setRelease },
        { { compKnee, 12 } },
        { { compTimeScale, 0 } },
        { { autoRelease, 0 } },
        { { autoAttack, 1 } },
        { { autoAttackScale, 5 }, { { autoAttack, 1 } } },
        { { autoReleaseScale, -8 } },
        { { randomAttack, 0 } },
        { { randomRelease, 1 }, setRelease },
        { { grSaturation, 0.4f } },
        { { baseDrive, 90 } },
        { { harmonics, 0.5f } },
        { { harmonicsAfterMix, 0 }, { { dryShare, 0.5f }, { harmonics, 0.5f } } },
        { { saturatorDcCutoff, 4 } },
        { { section1Curve, 1 }, { { section1Gain, 6 } } },
        { { section2Curve, 2.5f }, { { section2Gain, 6 } } },
        { { keySvf, 1 } },
        { { groupCHz, 2000 }, { { groupCOn, 1 }, { groupCAmount, 1 } } },
    };

    const auto noise = swellingNoise (2, 8000);

    // A residual above -90 dB counts as heard. Since render() repeats exactly, the changed
    // parameter is the only source of a difference.
    for (const auto& c : cases)
        EXPECT_GT (residualDb (render ({ compressing, c.context, { c.change } }, noise),
                               render ({ compressing, c.context }, noise)),
                   -90)
            << describe ({ c.change });

    // These must not alter a single sample. The DC cutoff is in both lists: 4 has to be heard, and
    // 2.5 has to match the untouched engine.
    const EngineSettings inert {
        { spare29, 0 }, { spare41, 1 }, { spare64, 0 }, { mixRule, 3 }, { saturatorDcCutoff, 2.5f }
    };
    EXPECT_EQ (largestDifference (render ({ compressing, inert }, noise), render ({ compressing }, noise)), 0);
}

TEST (TapeEngine, OversamplingKeepsTheDryPathInStepAndAliasesLess)
{
    struct Case
    {
        float mode;
        double sampleRate, lessAliasingDb = 15;
    };

    // Mode 0 has to win only 2 dB over no oversampling, and the others the default of 15.
    for (const auto& c : { Case { 0, 48000, 2 }, { 1, 48000 }, { 2, 44100 }, { 2, 96000 }, { 2, 192000 } })
    {
        SCOPED_TRACE (testing::Message() << "mode " << c.mode << " at " << c.sampleRate << " Hz");
        const EngineSettings oversampled { { oversampling, 1 }, { oversamplingMode, c.mode } };

        // The impulse stands at sample 0, so the position of the peak is the latency itself. A
        // share of 1 hears only the dry path, and 0 only the wet one.
        const auto latencyOf = [&] (float share)
        {
            return peakPosition (
                render ({ neutral, oversampled, { { dryShare, share } } }, impulse (2, 1000, 0), c.sampleRate));
        };

        // The dry path has to wait for the oversampled one, or a mix of the two would cancel at
        // some frequencies.
        EXPECT_GE (latencyOf (1), 40);
        EXPECT_NEAR (latencyOf (0), latencyOf (1), 2);

        // The third harmonic of 0.21 cycles a sample folds back to 0.37.
        const EngineSettings driven { { section1Curve, 2 }, { section1Gain, 12 } };
        // Both renders share the drive and the sample rate, so the level at 0.37 differs only
        // through the oversampling.
        const auto aliasDb = [&] (const EngineSettings& rate) {
            return levelDbAt (render ({ neutral, driven, rate }, sine (2, 4000, 0.21, 0.3), c.sampleRate), 0.37);
        };

        EXPECT_LT (aliasDb (oversampled), aliasDb ({}) - c.lessAliasingDb);
    }
}
