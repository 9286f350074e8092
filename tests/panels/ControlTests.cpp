/*
 * Works the editor as a user would, with clicks, drags and held keys at pixel positions, and
 * checks what reaches the processor, the host and the picture on screen. The positions belong to
 * the editor's layout and have to change along with it. A Recorder listens in the host's place
 * while a control is used. Time moves only when a test calls for it, through pass() or the clock,
 * so what the editor does with a delay shows after such a call.
 */
#include "tests/panels/EditorFixture.h"

#include <set>
#include <span>

namespace
{
using enum Param;
using Controls = EditorFixture;
using testing::ElementsAre;
using testing::IsEmpty;

/** What a host would write into its automation lanes: the parameters that changed within a gesture. */
class Recorder final : private juce::AudioProcessorListener
{
public:
    explicit Recorder (juce::AudioProcessor& processorIn) : processor (processorIn) { processor.addListener (this); }

    // Stops listening first and then checks for open gestures, so a case fails at the end of its
    // scope if a control began a gesture without ending it.
    ~Recorder() override
    {
        processor.removeListener (this);
        EXPECT_THAT (touched, IsEmpty()) << "a gesture never ended";
    }

    // Changes inside a gesture and changes outside one. As sets they hold a parameter once,
    // however many steps a drag takes.
    std::set<Param> recorded, unrecorded;

private:
    // The host's index serves as the Param value, so the order of the enum has to match that of
    // the processor's parameters.
    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override
    {
        (touched.contains (index) ? recorded : unrecorded).insert (Param (index));
    }

    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override
    {
        touched.insert (index);
    }
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override { touched.erase (index); }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

    juce::AudioProcessor& processor;
    // The parameters whose gesture has begun and not yet ended.
    std::set<int> touched;
};

TEST_F (Controls, EachSwitchReachesItsParameterAndNoOther)
{
    // The cases run in order on one editor, and a click counts only if it changes the value. So
    // they go back and forth: bypass goes on by its icon, off by the lamp, on by the lamp and off
    // by the icon.
    struct Case
    {
        At::Point where;
        Param param;
        float expected;
    };

    // clang-format off
    const Case cases[] {
        { At::bypass,   bypass, 1 },         { { 140, 305 }, bypass, 0 },         // the icon, and the POWER lamp
        { { 140, 305 }, bypass, 1 },         { At::bypass,   bypass, 0 },
        { { 716, 541 }, ips, 1 },            { { 192, 295 }, ips, 0 },            // the keys, and the 30 IPS lamp
        { { 192, 295 }, ips, 1 },            { { 650, 541 }, ips, 0 },
        { { 396, 563 }, tape, 1 },           { { 237, 295 }, tape, 0 },           // the keys, and SYNC and PRE
        { { 237, 315 }, tape, 1 },           { { 396, 515 }, tape, 0 },
        { { 716, 450 }, formula, 1 },        { { 650, 450 }, formula, 0 },
        { { 110, 428 }, shelfPosition, 1 },  { { 110, 468 }, shelfPosition, 0 },
        { { 287, 727 }, modulationMode, 0 }, { { 287, 695 }, modulationMode, 1 },
        { { 682, 734 }, delaySpeed, 2 },     { { 682, 714 }, delaySpeed, 1 },
        { At::widener,  widener, 0 },        { {  49,  13 }, polarity, 1 },
        { {  60, 406 }, lowShelfOn, 0 },     { { 157, 406 }, highShelfOn, 0 },
        { {  60, 498 }, lowBiasOn, 0 },      { { 157, 498 }, highBiasOn, 0 },
        { {  78, 642 }, loFiOn, 1 },         { { 171, 710 }, flange, 1 },
        { { 212, 642 }, modulationOn, 0 },   { { 536, 642 }, delayOn, 1 },
    };
    // clang-format on

    for (const auto& [where, param, expected] : cases)
    {
        SCOPED_TRACE (idOf (param) + (" at " + where.toString()));
        // A new one for each case, so that only this click is recorded.
        const Recorder host (processor);

        click (where);
        pass (0);

        EXPECT_EQ (get (param), expected);
        EXPECT_THAT (host.recorded, ElementsAre (param));
        EXPECT_THAT (host.unrecorded, IsEmpty());
    }
}

TEST_F (Controls, TheBlankPartsOfWideControlsAndTheOtherLampsTakeNoClick)
{
    const auto before = getAll();

    // The last two places do take clicks, but they choose tape 0 and shelf position 0, which a new
    // editor already has.
    for (const At::Point where : { At::Point { 40, 406 },
                                   { 40, 498 },
                                   { 180, 406 },
                                   { 180, 498 },
                                   { 150, 642 },
                                   { 730, 734 },
                                   { 588, 295 },
                                   { 540, 314 },
                                   { 640, 314 },
                                   { 237, 295 },
                                   { 110, 468 } })
        click (where);

    pass (0);
    EXPECT_EQ (getAll(), before);
}

struct Knob
{
    At::Point where;
    Param param;
    // The drag that covers the whole range, from 0 to 1 in the host's normalised value.
    int fullTravel; // in pixels
};

// clang-format off
constexpr Knob levelKnobs[] { { At::input, input, 250 }, { At::output, output, 250 } };

constexpr Knob suspendableKnobs[] {
    { At::lowShelf, lowShelfGain, 250 }, { At::highShelf, highShelfGain, 250 }, { At::hiss, hiss, 250 },
    { At::lowBias, lowBias, 250 },       { At::highBias, highBias, 250 },       { At::loFi, loFiRange, 140 },
    { At::wow, wow, 140 },               { At::flutter, flutter, 140 },         { At::feedback, delayFeedback, 140 },
    { At::offset, delayOffset, 140 },    { At::blend, delayBlend, 140 },        { At::highPass, delayHighPass, 70 },
    { At::lowPass, delayLowPass, 70 },
};
// clang-format on

TEST_F (Controls, EachKnobReachesItsParameterAndNoOther)
{
    // Turns the link off; otherwise dragging the input would move the output too, and two
    // parameters would be recorded.
    click (At::link);

    for (const auto knobs : { std::span<const Knob> (levelKnobs), std::span<const Knob> (suspendableKnobs) })
    {
        for (const auto& [where, param, fullTravel] : knobs)
        {
            SCOPED_TRACE (idOf (param));
            auto& parameter = processor.getHostParameter (param);
            // Set before the Recorder exists, or this change would count as one outside a gesture.
            parameter.setValueNotifyingHost (0.25f);
            const Recorder host (processor);

            // Two fifths of the travel add 0.4 to the 0.25 set above, giving 0.65. For a travel of
            // 250 that is 100 pixels, for 70 it is 28.
            dragUp (where, 2 * fullTravel / 5);

            EXPECT_NEAR (parameter.getValue(), 0.65f, 0.015f);
            EXPECT_THAT (host.recorded, ElementsAre (param));
            EXPECT_THAT (host.unrecorded, IsEmpty());
        }
    }
}

TEST_F (Controls, EachControlShowsWhatTheHostSetsAndTellsTheHostItsParameter)
{
    set (delayOn, 1); // or its speed lamps are dark

    for (const auto param : allParams)
    {
        if (param == infoDump || param == hissDim)
            continue;

        SCOPED_TRACE (idOf (param));
        auto& control = controlOf (param);
        auto& parameter = processor.getHostParameter (param);
        const auto original = parameter.getValue();

        // Sets the value as a host would, then takes the picture. The two calls below may run in
        // either order, as each sets its own value first.
        const auto pictureAt = [&] (float value)
        {
            parameter.setValueNotifyingHost (value);
            pass (0);
            return snapshot (control);
        };

        EXPECT_FALSE (looksLike (pictureAt (0.0f), pictureAt (1.0f)));
        EXPECT_EQ (editor->getControlParameterIndex (control), int (param));
        // Put back so that an extreme value, such as bypass on, does not affect the controls still
        // to come.
        parameter.setValueNotifyingHost (original);
    }

    // These belong to the editor and have no host parameter, which -1 tells the host.
    for (const auto where : { At::menu, At::compare, At::compareCopy, At::saveSize, At::link })
        EXPECT_EQ (editor->getControlParameterIndex (*editor->getComponentAt (where)), -1);
}

TEST_F (Controls, PairsOfKnobsMoveTogetherByTheLinkOrByShift)
{
    // The link moves input and output in opposite directions without any key. Shift does the same
    // for the other pairs, and Shift with Alt moves both knobs the same way.
    struct Case
    {
        At::Point where;
        int keys;
        Param moved, partner;
        float direction;
    };

    constexpr int shift = Keys::shiftModifier, shiftAlt = shift | Keys::altModifier;

    const Case cases[] {
        { At::input, 0, input, output, -1 },
        { At::output, shiftAlt, output, input, 1 },
        { At::lowShelf, shift, lowShelfGain, highShelfGain, -1 },
        { At::highBias, shiftAlt, highBias, lowBias, 1 },
    };

    for (const auto& [where, keys, moved, partner, direction] : cases)
    {
        SCOPED_TRACE (idOf (moved));
        // Both start from 0, so the partner's value is exactly the distance it was moved.
        set (moved, 0);
        set (partner, 0);

        hold (keys);
        dragUp (where, 50);

        EXPECT_GT (get (moved), 3.0f);
        EXPECT_NEAR (get (partner), direction * get (moved), 0.001f);
    }
}

TEST_F (Controls, AChangedSettingIsKeptAndMarksTheProjectChangedOnce)
{
    // An odd number of clicks leaves the link changed, and the stored value becomes 1, which
    // stands for unlinked.
    for (int i = 0; i < 3; ++i)
        click (At::link);

    click (At::saveSize);
    EXPECT_EQ (int (processor.getExtraSetting (SettingKey::link)), 1);

    // The four clicks together set infoDump to 1. The second wait shows that no late repeat
    // changes it again.
    pass (250);
    EXPECT_EQ (get (infoDump), 1.0f);
    pass (250);
    EXPECT_EQ (get (infoDump), 1.0f);

    // The new editor has to take up the stored setting: with the link off, the output stays at 0
    // while the input moves.
    open();
    dragUp (At::input, 50);
    EXPECT_EQ (get (output), 0.0f);
}

class CtrlAlt : public EditorFixture
{
protected:
    // The clock advances after each hover, so that the editor can notice the pointer on one knob
    // before it moves to the next.
    void sweep (std::span<const Knob> knobs)
    {
        for (const auto& knob : knobs)
        {
            hover (knob.where);
            clock.advance (20);
        }
    }

    // Asks the processor and not the editor, so the count still works once the editor is gone.
    auto countSuspended() const
    {
        return std::ranges::count_if (allParams, [this] (Param p) { return ! processor.isControlActive (idOf (p)); });
    }

    static constexpr int ctrlAlt = Keys::ctrlModifier | Keys::altModifier;
};

TEST_F (CtrlAlt, SuspendsKnobsFromBothKeysDownUntilBothAreUp)
{
    // The drag on the suspended wow knob further down must leave this state untouched.
    const auto before = getAll();

    // Ctrl alone suspends nothing, and with both keys down the input and output knobs stay exempt.
    hold (Keys::ctrlModifier);
    sweep (suspendableKnobs);
    hold (ctrlAlt);
    sweep (levelKnobs);
    EXPECT_EQ (countSuspended(), 0);

    sweep (suspendableKnobs);
    EXPECT_EQ (countSuspended(), 13);
    EXPECT_NEAR (controlOf (wow).getAlpha(), 0.5f, 0.01f);

    // Letting go of one key keeps the 13 knobs suspended, and passing over the level knobs adds
    // none.
    hold (Keys::altModifier);
    dragUp (At::wow, 50);
    sweep (levelKnobs);
    EXPECT_EQ (countSuspended(), 13);

    hold (0);
    clock.advance (20);
    EXPECT_EQ (countSuspended(), 0);
    EXPECT_EQ (controlOf (wow).getAlpha(), 1.0f);
    EXPECT_TRUE (controlOf (wow).isEnabled());
    EXPECT_EQ (getAll(), before);
}

TEST_F (CtrlAlt, SuspendsNothingPastTheEditorsClosing)
{
    hold (ctrlAlt);
    sweep (suspendableKnobs);
    ASSERT_EQ (countSuspended(), 13);

    // The keys are still down here, so the editor's destruction itself has to lift the suspension
    // from the processor, which lives on.
    editor.reset();
    EXPECT_EQ (countSuspended(), 0);
}
} // namespace
