/*
 * Checks which frames a button draws through its look, when it repaints and goes out, and which
 * clicks it takes. Each test builds a Rig, then sets state directly or clicks through its window.
 * Where time matters, the test advances the clock by hand before it compares the drawn layers or
 * reads the toggle state.
 */
#include "gui/controls/ButtonLAF.h"
#include "gui/controls/MToggleButton.h"
#include "tests/controls/Frames.h"
#include "tests/support/SteppedClock.h"
#include "tests/support/VirtualWindow.h"

using LAFs::ButtonImage;

namespace
{
/** A button at the size of its picture. */
struct Rig
{
    Rig (ButtonImage image, Picture picture) : look (image)
    {
        look.attachTo (button);
        button.setBounds (frameOf (picture).getBounds());
        look.setImageArea (float (button.getWidth()), float (button.getHeight()));
        button.onClick = [this] { ++clicks; };
        window.addAndMakeVisible (button);
    }

    // Members are destroyed in reverse order: the window goes first, then the button, and only
    // then the look that draws it.
    SteppedClock clock;
    LAFs::ButtonLAF look;
    MToggleButton button;
    int clicks = 0;
    VirtualWindow window;
};
} // namespace

TEST (Button, ALampShowsItsSwitchItsKnobAndWhetherItIsActive)
{
    struct Case
    {
        bool on;
        double knob;
        bool inactive;
        std::vector<Layer> layers;
    };

    const Layer red { Picture::lamp, 0 }, green { Picture::lamp, 1 };
    const Layer orange { Picture::lampOrange }, dark { Picture::lampDark };

    Rig rig (ButtonImage::lamp, Picture::lamp);
    juce::Slider knob;
    knob.setRange (-1.0, 1.0);

    // Orange joins green only when the switch is on and the knob lies less than 0.01 from zero:
    // -0.009 shows it, 0.01 does not. Inactive overrides both.
    for (const auto& c : { Case { false, 0.0, false, { red } }, Case { true, 0.004, false, { green, orange } },
                           Case { true, -0.009, false, { green, orange } }, Case { true, 0.01, false, { green } },
                           Case { true, -0.5, false, { green } }, Case { true, 0.0, true, { dark } },
                           Case { false, 0.5, true, { dark } } })
    {
        knob.setValue (c.knob);
        rig.button.setToggleState (c.on, juce::dontSendNotification);
        rig.look.setDisplayedValue (knob);
        rig.look.setState (c.inactive);

        EXPECT_TRUE (shows (rig.button, c.layers)) << c.on << ' ' << c.knob << ' ' << c.inactive;
    }
}

TEST (Button, AnInactiveKeyLooksOffAndRepaintsOnlyWhenThatChanges)
{
    Rig rig (ButtonImage::flange, Picture::flangeKey);
    rig.window.click (rig.button);
    rig.clock.advance (5000);
    EXPECT_TRUE (shows (rig.button, { { Picture::flangeKey, 1 } }));

    // Empties the area gathered from the click, so that the next reading covers setState alone.
    rig.window.takeRepaintedArea();
    rig.look.setState (true);
    EXPECT_FALSE (rig.window.takeRepaintedArea().isEmpty());
    EXPECT_TRUE (shows (rig.button, { { Picture::flangeKey, 0 } }));

    rig.look.setState (true);
    EXPECT_TRUE (rig.window.takeRepaintedArea().isEmpty());
}

TEST (Button, TheCopyArrowPointsAtTheOtherSlot)
{
    Rig rig (ButtonImage::compareCopy, Picture::compareCopyIcon);

    // The direction adds 2 and the toggle adds 1, so frame 3 is true and on.
    for (const auto frame : { 2, 3, 0, 1 })
    {
        rig.look.selectCopyDirection (frame >= 2);
        rig.button.setToggleState (frame % 2 == 1, juce::dontSendNotification);
        EXPECT_TRUE (shows (rig.button, { { Picture::compareCopyIcon, frame } })) << frame;
    }
}

TEST (Button, AMomentaryButtonGoesOutSilentlyAfterItsLastRelease)
{
    Rig rig (ButtonImage::menu, Picture::menuIcon);

    // The second click lands at 299 ms, while the button is lit, and restarts the 300 ms wait: it
    // is still on at 598 ms and off at 599.
    for (const auto clicks : { 1, 2 })
    {
        rig.window.click (rig.button);
        rig.clock.advance (299);
        EXPECT_TRUE (rig.button.getToggleState()) << clicks;
    }

    rig.clock.advance (1);
    EXPECT_FALSE (rig.button.getToggleState());
    EXPECT_EQ (rig.clicks, 2);
}

TEST (Button, AnArrowBlinksWhileItIsOn)
{
    Rig rig (ButtonImage::next, Picture::nextIcon);
    // Outlasts the 2000 ms that the loop steps through, so the button stays on while it blinks.
    rig.look.autoReleaseMs = 5000;
    rig.window.click (rig.button);

    for (const auto frame : { 1, 0, 1, 0 })
    {
        EXPECT_TRUE (shows (rig.button, { { Picture::nextIcon, frame } }));
        rig.clock.advance (500);
    }
}

TEST (Button, TakesClicksOnlyInItsHitArea)
{
    Rig rig (ButtonImage::wideLamp, Picture::wideLamp);
    rig.button.hitArea = { 0.25f, 0.0f, 0.5f, 1.0f };

    // These edges fit a width of 200: 0.25 gives 50, which is inside, and 0.75 gives 150, which is
    // outside.
    for (const auto& [x, clicks] : { std::pair { 49, 0 }, { 50, 1 }, { 149, 1 }, { 150, 0 } })
    {
        rig.window.click (rig.button, { x, 10 });
        EXPECT_EQ (std::exchange (rig.clicks, 0), clicks) << x;
    }
}
