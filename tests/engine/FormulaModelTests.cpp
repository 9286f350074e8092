/*
 * Plays steady signals to a FormulaModel and checks the values it derives from their level and
 * from the chosen tape. The Model fixture prepares the modules and the model alike, hear() feeds
 * blocks until the level window has filled, and threshold() reads the result. The window persists
 * from block to block, so the number of blocks fed matters as much as their level.
 */
#include "engine/FormulaModel.h"
#include "tests/support/Signals.h"

namespace
{
using P = InternalParameter;

constexpr Tape tape900At15 { TapeFormula::type900, TapeSpeed::ips15 };

struct Model
{
    explicit Model (juce::uint32 blockSize = 512)
    {
        modules.prepare ({ 48000, blockSize, 2 });
        model.prepare ({ 48000, blockSize, 2 });
    }

    // A block counts as one step of the window whatever its length: the audio here has 16 samples,
    // while the window follows the block size given at preparation.
    void hear (double levelDb, int blocks, Tape tape = {})
    {
        const auto audio = constant (2, 16, fromDb (levelDb));

        for (int i = 0; i < blocks; ++i)
            model.updateFormulaModel (ConstSampleBlock (audio), tape);
    }

    float threshold() const { return model.get (P::limiterThreshold); }

    // Has to stand before the model, which is initialised from it and later changes these modules.
    ChainModules modules;
    FormulaModel model { modules };
};
} // namespace

TEST (FormulaModel, BlendsTheZonesThatTheLevelLiesBetween)
{
    struct Case
    {
        Tape tape;
        double levelDb, limiterThresholdDb;
    };

    const std::vector<Case> cases {
        { {}, -3, 0 },
        { {}, -15.9, -1.3 },
        { {}, -22.6, -4.7 },
        { {}, -36.3, -5.45 },
        { {}, -200, -6.2 },
        { { TapeFormula::type456, TapeSpeed::ips30 }, -32.4, -4.6 },
        { { TapeFormula::type456, TapeSpeed::ips30 }, -41, -6.2 },
        { tape900At15, -20.75, -3.7 },
        { { TapeFormula::type900, TapeSpeed::ips30 }, -14.9, -0.5 },
    };

    for (const auto& c : cases)
    {
        Model m;
        // 27 blocks fill the window at the default block size of 512.
        m.hear (c.levelDb, 27, c.tape);
        EXPECT_NEAR (m.threshold(), c.limiterThresholdDb, 1.0e-3) << c.levelDb;
    }
}

TEST (FormulaModel, AveragesTheChannelsInDecibels)
{
    Model m (32768);
    auto audio = constant (2, 16, fromDb (-5.9));
    // The second channel is at -25.9 dB, so the mean in decibels is -15.9, which gives -1.3 as
    // above. A mean of the amplitudes would be about -11.1 dB.
    audio.applyGain (1, 0, 16, fromDb (-20));

    m.model.updateFormulaModel (ConstSampleBlock (audio), {});
    EXPECT_NEAR (m.threshold(), -1.3, 1.0e-3);
}

TEST (FormulaModel, StartsLoudAndTakesAWindowOfBlocksToArrive)
{
    for (const auto& [blockSize, windowLength] : { std::pair { 64u, 147 }, { 512u, 27 }, { 2048u, 9 }, { 65536u, 1 } })
    {
        SCOPED_TRACE (blockSize);
        Model m (blockSize);
        // 200 blocks are more than the longest window of 147, so the quiet level fills it before
        // the reset.
        m.hear (-80, 200);
        m.model.resetWindow();

        m.hear (-15.9, windowLength - 1);
        EXPECT_GT (std::abs (m.threshold() + 1.3), 0.04);

        m.hear (-15.9, 1);
        EXPECT_NEAR (m.threshold(), -1.3, 1.0e-3);
    }
}

TEST (FormulaModel, WritesWhatTwoZonesAgreeOnOnlyInItsFirstRun)
{
    Model m (32768);
    m.hear (-30, 1);
    EXPECT_EQ (m.model.get (P::engineOn), 1);
    EXPECT_EQ (m.model.get (P::limiterOn), 1);

    // A value set by hand has to outlast later runs at the same level, until resetWindow() makes
    // the next run a first one again.
    m.model.setInternalParameter (P::engineOn, 0);
    m.hear (-30, 1);
    EXPECT_EQ (m.model.get (P::engineOn), 0);

    m.model.resetWindow();
    m.hear (-30, 1);
    EXPECT_EQ (m.model.get (P::engineOn), 1);
}

TEST (FormulaModel, BiasRaisesTheHarmonicsAtOnceEitherWay)
{
    Model m;
    m.hear (-20, 27, tape900At15);

    // No block is heard between the steps, so the harmonics have to follow from setHighBias()
    // itself. They are lowest at 0.
    for (const auto& [range, harmonics] : { std::pair { 6.0f, 0.022746 }, { 0.0f, 0.0114 }, { -10.0f, 0.03605 } })
    {
        m.model.setHighBias (range);
        EXPECT_NEAR (m.modules.tapeEngine.getParameter (EngineParameter::harmonics), harmonics, 1.0e-5);
    }
}

TEST (FormulaModel, LoFiDeepensTheWowAtOnce)
{
    const auto wavering = [] (bool loFi)
    {
        Model m;
        m.hear (-20, 27, { TapeFormula::type900, TapeSpeed::ips30 });
        // Seeding just before the switch gives both runs the same random course, so that only the
        // lo-fi setting can make them differ.
        SharedRandom::setSeed (5630);
        m.model.setLoFi (loFi);
        return processed (m.modules.slowWowFlutter, sine (2, 24000, 0.02));
    };

    EXPECT_EQ (largestDifference (wavering (false), wavering (false)), 0);
    EXPECT_GT (largestDifference (wavering (true), wavering (false)), 1.0e-3);
}
