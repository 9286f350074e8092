/*
 * Closes and reopens editors at awkward moments, and checks that parameters, other editors and the
 * desktop come through untouched. Each test brings the fixture's editor into some state, destroys
 * it with open() or editor.reset(), and then looks for changed values, leftover windows or
 * gestures that were not ended.
 */
#include "tests/panels/EditorFixture.h"
#include "tests/support/GestureLog.h"
#include "tests/support/PlayingHost.h"

// Leaks and failed assertions end these tests in the debug and sanitizer builds.
namespace
{
using Closing = EditorFixture;

TEST_F (Closing, AndOpeningAgainAndAgainWhileAudioRunsChangesNothing)
{
    const PlayingHost host (processor, true);
    const auto before = getAll();

    for (int round = 0; round < 20; ++round)
    {
        open();
        // From 0 to 703 ms, so that the closing falls at a different point of the timers and fades
        // each round.
        pass (37 * round);
        look();
    }

    EXPECT_EQ (getAll(), before);
    EXPECT_EQ (processor.getExtraSetting (SettingKey::version).toString(), "1.0.0");
}

TEST_F (Closing, OneOfTwoEditorsLeavesTheOtherWhole)
{
    PluginProcessor otherTrack (documents.get());
    pass (300);
    const auto alone = look();

    // The second editor belongs first to another processor and then to the same one, and is gone
    // again at the end of each turn.
    for (auto* owner : { &otherTrack, &processor })
    {
        const std::unique_ptr<juce::AudioProcessorEditor> other (owner->createEditor());
        pass (300);
        snapshot (*other);
    }

    pass (300);
    EXPECT_TRUE (looksLike (alone, look()));
    click (At::bypass);
    EXPECT_EQ (get (Param::bypass), 1.0f);
}

TEST_F (Closing, InTheMiddleOfAnythingLeavesNoWindowBehind)
{
    struct Case
    {
        const char* what;
        bool isModal;
        std::function<void()> begin;
    };

    // Ends the menu with item 1 but delivers no messages, so the choice is still under way when
    // the editor closes.
    const auto chooseAbout = [] { juce::Component::getCurrentlyModalComponent()->exitModalState (1); };

    // clang-format off
    const Case cases[] {
        { "the menu",                   true,  [&] { click (At::menu); } },
        { "a choice on its way",        false, [&] { click (At::menu); chooseAbout(); } },
        { "the missing guide's alert",  true,  [&] { chooseFromMenu (4); } },
        { "the About window",           false, [&] { chooseFromMenu (1); pass (50); } },
        { "the preset list",            true,  [&] { window.press (*editor, { 392, 13 }); pass (0); } },
        { "the system's file chooser",  false, [&] { click ({ 487, 13 }); } },
        { "a value being typed",        true,  [&] { hover (At::input); pass (200); click ({ 280, 600 }); } },
        { "the fades of the reels",     false, [&] { set (Param::formula, 1); set (Param::tape, 1); pass (80); } },
        { "the fade to another height", false, [&] { click (At::deckToggle); pass (25); } },
    };
    // clang-format on

    for (const auto& [what, isModal, begin] : cases)
    {
        SCOPED_TRACE (what);
        open();
        begin();
        // Makes sure that the modal cases really opened something, as the checks below would
        // otherwise pass for nothing.
        EXPECT_TRUE (! isModal || juce::Component::getCurrentlyModalComponent() != nullptr);

        // The editor goes while a mouse button may still be down; the release comes only
        // afterwards.
        editor.reset();
        window.release();
        pass (1000);

        // The one that remains is the test's own window.
        EXPECT_EQ (juce::Desktop::getInstance().getNumComponents(), 1);
        EXPECT_EQ (juce::Component::getNumCurrentlyModalComponents(), 0);
    }
}

// A host plays no automation to a parameter that it believes is still being touched.
TEST_F (Closing, WithAKnobInHandLetsGoOfItAndOfItsPartner)
{
    GestureLog input (processor.getHostParameter (Param::input)), output (processor.getHostParameter (Param::output));

    window.press (*editor, At::input);
    window.moveBy (0.0f, -20.0f);
    // Closed without a release. Only the input was pressed, yet the output, which moved along with
    // it, has to end its gesture too.
    editor.reset();

    EXPECT_EQ (input.take(), "(v)");
    EXPECT_EQ (output.take(), "(v)");
}
} // namespace
