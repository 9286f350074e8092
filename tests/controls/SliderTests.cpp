/*
 * Shows one slider in a virtual window and checks which pictures it draws and which values clicks,
 * drags and typing give it. Rig joins the look, the slider and the window, and its clock is moved
 * on by hand where the value box fades. The last test also binds the slider to a real parameter,
 * to see what the host is told.
 */
#include "gui/controls/MSlider.h"
#include "gui/controls/SliderLAF.h"
#include "tests/controls/Frames.h"
#include "tests/support/GestureLog.h"
#include "tests/support/ProcessorFixture.h"
#include "tests/support/SteppedClock.h"
#include "tests/support/VirtualWindow.h"

using LAFs::SliderImage;

namespace
{
constexpr auto left = VirtualWindow::left, right = VirtualWindow::right;

struct Rig
{
    Rig (SliderImage image, int width, int height, double maximum = 1.0, double interval = 0.0) : look (image)
    {
        look.attachTo (slider);
        slider.setRange (0.0, maximum, interval);
        slider.setSize (width, height);
        window.addAndMakeVisible (slider);
        look.setImageArea (float (width), float (height));
    }

    juce::Label& textBox() const { return dynamic_cast<juce::Label&> (*slider.getChildComponent (0)); }

    SteppedClock clock;
    LAFs::SliderLAF look;
    MSlider slider;
    VirtualWindow window;
};
} // namespace

TEST (Slider, TheFrameFollowsThePosition)
{
    struct Case
    {
        SliderImage image;
        Picture picture;
        double position;
        int frame;
    };

    // Frames are rounded to the nearest: a quarter of 150 is 37.5 and gives 38, while 0.503 of 120
    // is 60.36 and gives 60.
    for (const auto& [image, picture, position, frame] : {
             Case { SliderImage::inputKnob, Picture::inputKnob, 1.0, 150 },
             Case { SliderImage::outputKnob, Picture::outputKnob, 0.25, 38 },
             Case { SliderImage::lowKnob, Picture::lowKnob, 0.0, 0 },
             Case { SliderImage::highKnob, Picture::highKnob, 0.5, 60 },
             Case { SliderImage::blendKnob, Picture::blendKnob, 0.503, 60 },
             Case { SliderImage::shelfSwitch, Picture::shelfSwitch, 1.0, 1 },
         })
    {
        Rig rig (image, frameOf (picture).getWidth(), 230);
        rig.slider.setValue (position);
        EXPECT_TRUE (shows (rig.slider, { { picture, frame } })) << int (image);
    }
}

TEST (Slider, AScrewIsPlacedByItsImageAreaAndMarkedAtZero)
{
    Rig rig (SliderImage::screw, 120, 70);
    rig.look.setImageArea (120.0f, 70.0f, 34.0f, 34.0f, 0.5f);

    // 0.00004 still counts as zero and gets the mark over the screw; 0.0001 no longer does.
    rig.slider.setValue (0.00004);
    EXPECT_TRUE (shows (rig.slider, { { Picture::screw, 0, { 43, 0 } }, { Picture::screwAtZero, 0, { 43, 0 } } }));

    rig.slider.setValue (0.0001);
    rig.look.setImageArea (120.0f, 70.0f, 0.0f, 0.0f, 0.0f, 1.0f);
    EXPECT_TRUE (shows (rig.slider, { { Picture::screw, 0, { 43, 17 } } }));
}

TEST (Slider, KeysLightTheirValueUnlessInactive)
{
    Rig rig (SliderImage::tapeMode, 118, 186, 1.0, 1.0);
    const Layer tape { Picture::tapeKey }, thru { Picture::thruKey, 0, { 0, 93 } };

    EXPECT_TRUE (shows (rig.slider, { tape, thru, { Picture::tapeKey, 1 } }));

    rig.slider.setValue (1.0);
    EXPECT_TRUE (shows (rig.slider, { tape, thru, { Picture::thruKey, 1, thru.at } }));

    rig.look.setInactive (true);
    EXPECT_TRUE (shows (rig.slider, { tape, thru }));
}

TEST (Slider, DelaySpeedLampsGoDarkWhenInactive)
{
    Rig rig (SliderImage::delaySpeed, 200, 105, 2.0, 1.0);
    const auto row = [] (Picture picture, int index, int frame = 0) {
        return Layer { picture, frame, { 0, 35 * index } };
    };
    constexpr auto lamp = Picture::wideLamp, dark = Picture::wideLampDark;

    rig.slider.setValue (2.0);
    EXPECT_TRUE (shows (rig.slider, { row (lamp, 0), row (lamp, 1), row (lamp, 2), row (lamp, 2, 1) }));

    rig.look.setInactive (true);
    EXPECT_TRUE (shows (rig.slider, { row (dark, 0), row (dark, 1), row (dark, 2) }));
}

TEST (Slider, ClicksSelectAndStep)
{
    // The clicks of a case run on one slider, so each starts from the value that the one before
    // left. The value here is what the slider must have afterwards.
    struct Click
    {
        juce::Point<int> at;
        int held;
        double value;
    };

    struct Case
    {
        SliderImage image;
        double maximum;
        std::vector<Click> clicks;
    };

    constexpr auto shiftLeft = VirtualWindow::shift | left;

    // On the 90 by 90 slider two keys meet at 45, and three at 30 and 60. A left click picks the
    // key under the mouse, while a right click steps on from the current value wherever it lands,
    // from 2 round to 0 on the delay speed. The widener steps with both buttons, right down and
    // left up, so it goes from 0 to 2, 1, 2 and 0. The Shift click lands on the first row but
    // leaves the value at 1.
    for (const auto& [image, maximum, clicks] : {
             Case { SliderImage::tapeMode,
                    1,
                    { { { 5, 45 }, left, 1 }, { { 85, 44 }, left, 0 }, { { 5, 5 }, right, 1 } } },
             Case { SliderImage::tapeSpeed,
                    1,
                    { { { 45, 5 }, left, 1 }, { { 85, 5 }, right, 0 }, { { 44, 85 }, left, 0 } } },
             Case { SliderImage::delaySpeed,
                    2,
                    { { { 5, 60 }, left, 2 },
                      { { 5, 60 }, right, 0 },
                      { { 5, 30 }, left, 1 },
                      { { 5, 5 }, shiftLeft, 1 } } },
             Case { SliderImage::widener,
                    2,
                    { { { 5, 5 }, right, 2 }, { { 5, 5 }, right, 1 }, { { 5, 5 }, left, 2 }, { { 5, 5 }, left, 0 } } },
         })
    {
        Rig rig (image, 90, 90, maximum, 1.0);

        for (const auto& click : clicks)
        {
            // The hand slips, which must not turn a switch as it would a knob.
            rig.window.press (rig.slider, click.at, click.held);
            // Dragging up raises a knob, so the slip pulls against the expected value: down if
            // that is above 0, up if it is 0.
            rig.window.moveBy (0.0f, click.value > 0 ? 300.0f : -300.0f);
            rig.window.release();

            EXPECT_EQ (rig.slider.getValue(), click.value) << int (image) << ", click " << &click - clicks.data();
        }
    }
}

TEST (Slider, CtrlOrTheRightButtonDragsFinely)
{
    const auto dragged = [] (int held)
    {
        Rig rig (SliderImage::lowKnob, 90, 130);
        rig.window.press (rig.slider, { 45, 45 }, held);
        rig.window.moveBy (0, -25);
        return rig.slider.getValue();
    };

    // JUCE spreads the whole range over 250 pixels unless told otherwise, so 25 pixels are a
    // tenth.
    EXPECT_NEAR (dragged (left), 0.1, 1e-6);

    for (const auto held : { left | VirtualWindow::ctrl, right })
    {
        EXPECT_GT (dragged (held), 0.0);
        EXPECT_LT (dragged (held), 0.002);
    }
}

TEST (Slider, TheValueBoxFadesInUnderTheMouseAndOutAfterIt)
{
    Rig rig (SliderImage::inputKnob, 80, 115);
    auto& box = rig.textBox();

    const auto alphaAfter = [&] (int milliseconds)
    {
        rig.clock.advance (milliseconds);
        return box.getAlpha();
    };

    // The box is wider than the slider and centred on it: (80 - 125) / 2 is -22.5, and 115 - 17 =
    // 98 puts it at the bottom edge.
    EXPECT_EQ (box.getBounds(), juce::Rectangle (-22, 98, 125, 17));
    EXPECT_EQ (alphaAfter (2000), 0.0f);

    rig.window.moveTo (rig.slider, { 40, 40 });
    // Fading in takes 125 ms, so 100 ms give 100 / 125 = 0.8.
    EXPECT_NEAR (alphaAfter (100), 0.8f, 0.01f);
    EXPECT_EQ (alphaAfter (25), 1.0f);

    rig.window.moveTo (rig.slider, { 40, 105 }); // on to the box itself
    EXPECT_EQ (alphaAfter (3000), 1.0f);

    rig.window.moveTo (rig.slider, { 300, 300 });
    // The box waits for 1000 ms and then fades for 500, so 450 ms into the fade a tenth is left.
    EXPECT_EQ (alphaAfter (1000), 1.0f);
    EXPECT_NEAR (alphaAfter (450), 0.1f, 0.01f);
    EXPECT_EQ (alphaAfter (50), 0.0f);

    // A hand that comes straight back need not wait for the box to show.
    rig.window.click (rig.slider, { 40, 105 });
    EXPECT_TRUE (box.isBeingEdited());
}

TEST (Slider, TheValueBoxStaysWhileAValueIsTyped)
{
    Rig rig (SliderImage::inputKnob, 80, 115);
    rig.window.moveTo (rig.slider, { 40, 40 });
    rig.clock.advance (125);

    rig.window.click (rig.slider, { 40, 105 });
    rig.window.moveTo (rig.slider, { 300, 300 });
    rig.clock.advance (5000);

    ASSERT_TRUE (rig.textBox().isBeingEdited());
    EXPECT_EQ (rig.textBox().getAlpha(), 1.0f);

    rig.textBox().getCurrentTextEditor()->setText ("0.75");
    // Passing false keeps the typed text instead of discarding it. The mouse has long left, so the
    // wait of 1000 ms and the fade of 500 ms both fit into the time that follows.
    rig.textBox().hideEditor (false);
    rig.clock.advance (1500);

    EXPECT_EQ (rig.slider.getValue(), 0.75);
    EXPECT_EQ (rig.textBox().getAlpha(), 0.0f);
}

using FormulaKeys = ProcessorFixture;

TEST_F (FormulaKeys, TheLitKeyIsTheFormulaThatTheHostNamesAndRecords)
{
    auto& formula = processor.getHostParameter (Param::formula);
    Rig rig (SliderImage::formula, 204, 101);
    const juce::SliderParameterAttachment attachment (formula, rig.slider);

    // Set before the log exists, so that it stays out of the record, and to the other key's value,
    // so that the first click is a real change.
    setPlain (processor, Param::formula, 1.0f);
    GestureLog host (formula);

    rig.window.click (rig.slider, { 50, 50 });
    EXPECT_EQ (formula.getCurrentValueAsText(), "456");
    EXPECT_EQ (host.take(), "(v)");

    // At half the width the slider shows just the left key, which must be there unlit and then lit
    // on top.
    rig.slider.setSize (102, 101);
    EXPECT_TRUE (shows (rig.slider, { { Picture::formula456Key, 0 }, { Picture::formula456Key, 1 } }));

    rig.slider.setSize (204, 101);
    rig.window.click (rig.slider, { 150, 50 });
    EXPECT_EQ (formula.getCurrentValueAsText(), "900");
    EXPECT_EQ (host.take(), "(v)");
}
