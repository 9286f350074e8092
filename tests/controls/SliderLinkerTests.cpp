/*
 * Turns two knobs, bound to the input and output parameters, with a simulated mouse, wheel and
 * keyboard, and checks when and by how much the other knob moves along. A gesture goes through the
 * window to a slider and from its attachment to the parameter, where levelsAre reads the result;
 * automate writes the parameters directly instead. A drag has to run as grab, turn, release,
 * because turn works from what grab stored.
 */
#include "gui/controls/SliderLAF.h"
#include "gui/controls/SliderLinker.h"
#include "tests/support/GestureLog.h"
#include "tests/support/ProcessorFixture.h"
#include "tests/support/VirtualWindow.h"

namespace
{
constexpr auto left = VirtualWindow::left, shift = VirtualWindow::shift;
constexpr auto ctrl = VirtualWindow::ctrl, alt = VirtualWindow::alt;
constexpr auto tolerance = 0.011f; // dB

struct Knob
{
    Knob (juce::RangedAudioParameter& parameter, juce::Component& parent, int x) : attachment (parameter, slider)
    {
        look.attachTo (slider);
        slider.setBounds (x, 0, 90, 130);
        parent.addAndMakeVisible (slider);
    }

    // Members die in reverse order, so the attachment goes before the slider it is bound to, and
    // the slider before the look that was attached to it.
    LAFs::SliderLAF look { LAFs::SliderImage::lowKnob };
    MSlider slider;
    juce::SliderParameterAttachment attachment;
};

class Linker : public ProcessorFixture
{
protected:
    Linker() { linker.setLinked (true); }

    void grab (Knob& knob, int keys = 0)
    {
        window.press (knob.slider, { 40, 40 }, left | keys);
        held = &knob.slider;
        handDb = held->getValue();
    }

    // Converts decibels to pixels: the share of the slider's length between the old and new hand
    // positions, times the pixels of a full drag. It counts from handDb and not from the slider's
    // value, which automation may have moved away from the hand.
    void turn (double decibels)
    {
        const auto from = held->valueToProportionOfLength (handDb);
        handDb += decibels;
        window.moveBy (float ((held->valueToProportionOfLength (handDb) - from) * held->getMouseDragSensitivity()),
                       0.0f);
    }

    void automate (float inputDb, float outputDb)
    {
        setPlain (processor, Param::input, inputDb);
        setPlain (processor, Param::output, outputDb);
    }

    testing::AssertionResult levelsAre (float inputDb, float outputDb) const
    {
        const auto in = getPlain (processor, Param::input), out = getPlain (processor, Param::output);

        return testing::AssertionResult (std::abs (in - inputDb) < tolerance && std::abs (out - outputDb) < tolerance)
               << "input " << in << ", output " << out;
    }

    VirtualWindow window;
    Knob input { processor.getHostParameter (Param::input), window, 0 };
    Knob output { processor.getHostParameter (Param::output), window, 100 };
    SliderLinker linker { input.slider, output.slider };

    juce::Slider* held = nullptr;
    double handDb = 0.0; // where the hand has turned it to
};
} // namespace

TEST_F (Linker, TheLinkAndTheKeysDecideWhichWayTheOtherKnobGoes)
{
    struct Case
    {
        bool linked;
        int keys;
        float outputDb;
    };

    // The input goes up by 3 dB each time, so the output ends at 1 - 3 = -2 when coupled, at 1 + 3
    // = 4 with Shift and Alt, and at 1 when left alone.
    for (const auto& c : { Case { true, 0, -2 }, Case { true, shift | alt, 4 }, Case { true, 0, -2 },
                           Case { false, 0, 1 }, Case { false, shift, -2 }, Case { false, shift | alt, 4 } })
    {
        linker.setLinked (c.linked);
        automate (0, 1);

        grab (input, c.keys);
        turn (3);
        window.release();
        EXPECT_TRUE (levelsAre (3, c.outputDb)) << c.linked << ' ' << c.keys;
    }

    automate (0, 1);
    grab (input, shift | ctrl);
    turn (10);
    window.release();
    EXPECT_NEAR (getPlain (processor, Param::output), 1, tolerance);
}

TEST_F (Linker, ShiftPressedDuringADragCouplesFromThere)
{
    linker.setLinked (false);
    grab (output);
    turn (2);

    window.hold (left | shift);
    // The first move with Shift down only sets the start, so the input stays at 0 while the output
    // goes from 2 to 3. The next 2 dB count for both.
    turn (1);
    EXPECT_TRUE (levelsAre (0, 3));

    turn (2);
    EXPECT_TRUE (levelsAre (-2, 5));
    window.release();
}

TEST_F (Linker, TheWheelKeysAndTypedValuesAreCoupledToo)
{
    const auto type = [this]
    {
        auto& box = dynamic_cast<juce::Label&> (*input.slider.getChildComponent (0));
        box.setText ("4", juce::sendNotificationSync);
    };

    window.moveTo (input.slider, { 40, 40 });

    for (const auto& change :
         std::vector<std::function<void()>> {
             [this] { window.turnWheel (0.5f); },
             [this] { input.slider.keyPressed (juce::KeyPress (juce::KeyPress::upKey)); }, type })
    {
        automate (0, 0);
        change();

        const auto inputDb = getPlain (processor, Param::input);
        // Without this a change that did nothing would pass, since 0 and -0 are equal.
        EXPECT_GT (inputDb, 0.0f);
        EXPECT_NEAR (getPlain (processor, Param::output), -inputDb, 1e-4f);
    }
}

TEST_F (Linker, RecalledValuesComeBackExactlyAndBecomeTheNewStart)
{
    automate (5, 2);
    const auto project = saveState (processor);
    EXPECT_TRUE (levelsAre (5, 2));

    automate (-3, 2);
    // If this were coupled, the input's way from -3 to 5 would push the output from 2 to -6.
    loadState (processor, project);
    EXPECT_TRUE (levelsAre (5, 2));

    grab (input);
    turn (1);
    window.release();
    EXPECT_TRUE (levelsAre (6, 1));
}

TEST_F (Linker, AutomationIsNotCoupledEvenWhileAKnobIsHeld)
{
    grab (input);
    setPlain (processor, Param::input, 4);
    EXPECT_TRUE (levelsAre (4, 0));

    // The hand is now 1 dB from where it took hold at 0, so the input goes to 1 and not to 4 + 1.
    turn (1);
    setPlain (processor, Param::output, -6);
    EXPECT_TRUE (levelsAre (1, -6));

    turn (1);
    EXPECT_TRUE (levelsAre (2, -7));
    window.release();
}

TEST_F (Linker, AKnobPushedAgainstItsStopComesBackToWhereItWas)
{
    const auto lowest = rangeOf (Param::output).start;
    automate (0, lowest + 1);

    grab (input);
    turn (5);
    EXPECT_TRUE (levelsAre (5, lowest));

    // The output had room for only 1 of the 5 dB. The other 4 have to be turned back first, or it
    // would end at lowest + 5.
    turn (-5);
    EXPECT_TRUE (levelsAre (0, lowest + 1));
    window.release();
}

TEST_F (Linker, TheHostSeesOneGestureOnTheKnobThatFollows)
{
    GestureLog host (processor.getHostParameter (Param::output));

    grab (input);
    turn (1);
    turn (1);
    window.release();

    EXPECT_EQ (host.take(), "(vv)");
}
