#include "tests/panels/EditorFixture.h"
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
    const std::pair<const char*, std::function<void()>> interruptions[] {
        { "the menu", [this] { click (At::menu); } },
        { "a choice from the menu on its way",
          [this]
          {
              click (At::menu);
              juce::Component::getCurrentlyModalComponent()->exitModalState (1);
          } },
        { "the missing guide's alert", [this] { chooseFromMenu (4); } },
        { "the About window",
          [this]
          {
              chooseFromMenu (1);
              pass (50);
          } },
        { "the preset list",
          [this]
          {
              click ({ 392, 13 });
              pass (0);
          } },
        { "the file chooser",
          [this]
          {
              click ({ 487, 13 });
              pass (0);
          } },
        { "a value being typed",
          [this]
          {
              hover (At::input);
              pass (200);
              click ({ 280, 600 });
          } },
        { "the fade of the reels",
          [this]
          {
              set (Param::formula, 1);
              set (Param::tape, 1);
              pass (80);
          } },
        { "the fade to another height",
          [this]
          {
              click (At::deckToggle);
              pass (25);
          } },
    };

    for (const auto& [what, interrupt] : interruptions)
    {
        SCOPED_TRACE (what);
        open();
        interrupt();

        editor.reset();
        pass (1000);

        EXPECT_EQ (juce::Desktop::getInstance().getNumComponents(), 1);
        EXPECT_EQ (juce::Component::getNumCurrentlyModalComponents(), 0);
    }
}
} // namespace
