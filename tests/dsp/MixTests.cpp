/*
 * Sends constant signals through the gain and mixing stages, so that each output sample shows the
 * gain in force at that moment. Changes ramp unless they are snapped.
 */
#include "dsp/DryWetStage.h"
#include "dsp/GainRampStage.h"
#include "tests/support/Signals.h"

using namespace testing;

TEST (GainRampStage, RampsAcrossOneBlockUnlessSetAtOnce)
{
    GainRampStage stage;

    const auto nextGains = [&]
    {
        auto audio = constant (2, 4, 1);
        stage.process (audio);
        return std::vector (audio.getReadPointer (1), audio.getReadPointer (1) + 4);
    };

    stage.setGain (0);
    // The ramp starts at the old gain and would reach the target one sample after the block, so
    // the next block is the first at 0.
    EXPECT_THAT (nextGains(), ElementsAre (1, 0.75, 0.5, 0.25));
    EXPECT_THAT (nextGains(), Each (0));

    stage.setGain (2);
    stage.snapToTarget();
    EXPECT_THAT (nextGains(), Each (2));

    stage.setGainImmediate (500);
    EXPECT_THAT (nextGains(), Each (100));
}

namespace
{
/** The last sample of a mono block that mixes a dry 1 with a wet 10. */
double mix (DryWetStage& stage, int length)
{
    // The wet block has to be fetched and filled before process(), which mixes it into the dry
    // block in place.
    auto dry = constant (1, length, 1);
    stage.getWetBlock (dry).fill (10);
    stage.process (dry);
    return dry.getSample (0, length - 1);
}
} // namespace

TEST (DryWetStage, MixesByItsRule)
{
    DryWetStage stage;
    stage.prepare (specAt (48000));
    EXPECT_EQ (mix (stage, 1), 10);

    stage.setDryProportion (0.25);
    stage.snapToTarget();
    // A quarter of the dry 1 plus three quarters of the wet 10.
    EXPECT_DOUBLE_EQ (mix (stage, 1), 7.75);

    stage.setMixingRule (DryWetStage::MixingRule::sin3dB);
    stage.setWetProportion (0.5);
    stage.snapToTarget();
    EXPECT_DOUBLE_EQ (mix (stage, 1), 11 / std::sqrt (2.0));
}

TEST (DryWetStage, CallsItselfFullyDryOnlyOnceTheWetSignalIsGone)
{
    DryWetStage stage;
    stage.prepare (specAt (8000));
    EXPECT_TRUE (stage.isFullyWet());

    // The request is limited to 1, so asking for 1 below is the same target and must not restart
    // the ramp of 400 samples.
    stage.setDryProportion (2);
    EXPECT_GT (mix (stage, 399), 1);
    EXPECT_FALSE (stage.isFullyDry());

    stage.setDryProportion (1);
    EXPECT_EQ (mix (stage, 1), 1);
    EXPECT_TRUE (stage.isFullyDry());
}
