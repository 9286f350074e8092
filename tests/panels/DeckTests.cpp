/*
 * Checks the deck picture of the editor: the reel motor on its own, then lamps, reels, fades and
 * dimming as they come out in snapshots. The motor test counts ticks on a bare ReelMotor. The Deck
 * tests set parameters or the host's transport, step the fixture's clock with pass(), and compare
 * pictures taken before and after. Without a pass() no timer of the editor runs, so a picture
 * shows a fade only as far as the clock has been moved.
 */
#include "gui/panels/ReelMotor.h"
#include "tests/panels/EditorFixture.h"
#include "tests/panels/Screen.h"

namespace
{
using enum Param;
using Area = juce::Rectangle<int>;

// The stages of one run share a motor, so their order is part of what is expected: 15 ips settles
// at 0.852 when it comes down from 30, but at 1.02 when it comes back from bypass.
TEST (Reels, RunUpAndDownWithTheTransportAndTheTapeSpeed)
{
    struct Stage
    {
        const char* what;
        bool playing, bypassed, at30Ips;
        int ticks; // until the speed has settled
        // Counted from 0.5 frames per step, so 2.028 stands for a reading of 2.528.
        float speed;
        bool turning;
    };

    const std::vector<std::vector<Stage>> runs {
        {
            { "start at 30", true, false, true, 34, 2.028f, true },
            { "down to 15", true, false, false, 14, 0.852f, true },
            { "bypass", true, true, false, 5, 0.432f, false },
            { "back in", true, false, false, 14, 1.02f, true },
            { "up to 30", true, false, true, 24, 2.028f, true },
            { "stop", false, false, true, 28, 0.46f, false },
        },
        {
            // Opened bypassed on a playing host, the motor runs up while the reels stand, and they start at speed.
            { "opened bypassed", true, true, false, 10, 1.02f, false },
            { "back in", true, false, false, 1, 1.062f, true },
        },
    };

    for (const auto& stages : runs)
    {
        ReelMotor motor;

        for (const auto& stage : stages)
        {
            SCOPED_TRACE (stage.what);
            int lastChange = 0;

            // A hundred ticks outlast the slowest stage, which takes 34. The last tick that
            // changed the speed is kept, so a motor that still creeps later on fails the count.
            for (int tick = 1; tick <= 100; ++tick)
            {
                const auto before = motor.getFramesPerStep();
                motor.tick (stage.playing, stage.bypassed, stage.at30Ips);
                lastChange = motor.getFramesPerStep() != before ? tick : lastChange;
            }

            EXPECT_EQ (lastChange, stage.ticks);
            EXPECT_NEAR (motor.getFramesPerStep(), 0.5f + stage.speed, 0.001f);
            EXPECT_EQ (motor.isTurning(), stage.turning);
        }
    }
}

class Deck : public EditorFixture
{
protected:
    // The three do not overlap: the supply reel ends at x = 351, the head spans 354 to 430, and
    // the take-up reel begins at 443. Subtracting one from a region therefore leaves the others
    // whole.
    const Area supplyReel { 48, 80, 303, 171 }, takeUpReel { 443, 80, 303, 171 }, head { 354, 218, 76, 101 };
};

TEST_F (Deck, TheLampsShowTheSwitchesAndTheTransport)
{
    // The middle of each, clear of its neighbours' glow.
    const std::pair<std::string, Area> lamps[] {
        { "POWER ", { 105, 295, 55, 18 } }, { "30 ", { 180, 290, 28, 10 } },   { "SYNC ", { 228, 290, 24, 10 } },
        { "PRE ", { 226, 310, 24, 9 } },    { "LOAD ", { 576, 290, 24, 10 } }, { "RECORD ", { 526, 310, 30, 9 } },
        { "STOP ", { 578, 310, 26, 9 } },   { "PLAY ", { 626, 310, 30, 9 } },
    };

    set (bypass, 1);
    const auto dark = look();

    // Names the lamps that differ from the bypassed picture, in the order of the table, which the
    // expected strings have to follow.
    const auto litLamps = [&]
    {
        pass (250);
        std::string names;

        for (const auto& [name, area] : lamps)
            names += looksLike (look (area), dark.getClippedImage (area)) ? "" : name;

        return names;
    };

    set (bypass, 0);
    EXPECT_EQ (litLamps(), "POWER SYNC STOP ");
    set (ips, 1);
    processor.hostIsPlaying = true;
    EXPECT_EQ (litLamps(), "POWER 30 SYNC RECORD PLAY ");
    set (tape, 1);
    EXPECT_EQ (litLamps(), "POWER PRE LOAD RECORD PLAY ");
    // The transport, 30 ips and tape are still on here, so this shows that bypass darkens the
    // lamps whatever else is set.
    set (bypass, 1);
    EXPECT_EQ (litLamps(), "");
}

TEST_F (Deck, OnlyWhatMovesIsRepainted)
{
    auto& screen = Screen::attachTo (*editor);

    // The processor's change watcher runs in real time, and would set the red dot of an edit whenever it came round.
    const auto repaintedOnceSettled = [&]
    {
        processor.timerCallback (PluginProcessor::changeWatcherTimer);
        pass (1000);
        // This result is dropped on purpose: it holds the repaints of the change itself. Only what
        // is painted in the second after it counts as moving.
        screen.refresh();
        pass (1000);
        return screen.refresh();
    };

    EXPECT_TRUE (repaintedOnceSettled().isEmpty());

    processor.hostIsPlaying = true;
    auto repainted = repaintedOnceSettled();

    for (const auto area : { supplyReel, takeUpReel, head })
    {
        EXPECT_TRUE (repainted.containsRectangle (area));
        repainted.subtract (area);
    }

    EXPECT_TRUE (repainted.isEmpty());

    // The host is still playing, so it is the tape switch alone that has to bring the reels and
    // the head to rest.
    set (tape, 1);
    EXPECT_TRUE (repaintedOnceSettled().isEmpty());

    set (tape, 0);
    processor.hostIsPlaying = false;
    EXPECT_TRUE (repaintedOnceSettled().isEmpty());
}

TEST_F (Deck, EveryChangeReachesTheScreenAndANewEditorStartsWhereTheFadesEnd)
{
    editor->setSize (1001, 1005); // so that pictures fall between pixels
    processor.setExtraSetting (1001, SettingKey::windowWidth);
    processor.setExtraSetting (1005, SettingKey::windowHeight);

    // The changes add up, and each has to be visible on top of those before it. Tape, for one,
    // goes off while bypass is on.
    const std::pair<Param, float> changes[] { { formula, 1 }, { hiss, 20 },   { lowShelfGain, 3 }, { ips, 1 },
                                              { flange, 1 },  { delayOn, 1 }, { tape, 1 },         { bypass, 1 },
                                              { tape, 0 },    { bypass, 0 },  { modulationOn, 0 }, { hiss, 0 } };

    for (const auto& [param, value] : changes)
    {
        SCOPED_TRACE (idOf (param));
        // Attached anew each round, since open() destroyed the editor of the round before.
        auto& screen = Screen::attachTo (*editor);
        const auto before = look();

        set (param, value);

        // Ten frames of 40 ms paint a fade in steps over 400 ms, so an area left out of a partial
        // repaint shows up as a stale screen.
        for (int frame = 0; frame < 10; ++frame)
        {
            screen.refresh();
            pass (40);
        }

        const auto after = look();
        EXPECT_FALSE (looksLike (before, after));
        EXPECT_TRUE (screen.isUpToDate());

        open();
        pass (30); // the first reading of the meters, and less than any fade
        EXPECT_TRUE (looksLike (after, look()));
    }

    auto& screen = Screen::attachTo (*editor);

    for (const auto playing : { true, false })
    {
        processor.hostIsPlaying = playing;
        pass (700);
        EXPECT_TRUE (screen.isUpToDate());
    }
}

TEST_F (Deck, ThruAndBypassDimWhatTheyTakeOutOfTheSignal)
{
    const Param controls[] { tape,   formula,      ips,     lowShelfOn, highBiasOn,
                             loFiOn, modulationOn, delayOn, delaySpeed, flange };
    set (delayOn, 1);
    set (flange, 1);

    const auto dimmedBy = [&] (Param cause)
    {
        std::vector<Param> dimmed;

        for (const auto param : controls)
        {
            const auto pictureWith = [&] (float value)
            {
                set (cause, value);
                pass (250);
                return snapshot (controlOf (param));
            };

            // The picture with 0 is taken last, which leaves the cause switched off for the next
            // control. The cause's own control is left out because its switch looks different
            // anyway.
            if (const auto dim = pictureWith (1); ! looksLike (dim, pictureWith (0)) && param != cause)
                dimmed.push_back (param);
        }

        return dimmed;
    };

    // Seven of the ten controls: tape is the cause, and lowShelfOn and highBiasOn keep their look.
    EXPECT_THAT (dimmedBy (tape),
                 testing::ElementsAre (formula, ips, loFiOn, modulationOn, delayOn, delaySpeed, flange));
    EXPECT_THAT (dimmedBy (bypass), testing::ElementsAreArray (controls));
}
} // namespace
