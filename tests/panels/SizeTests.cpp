/*
 * Checks how the editor's window size is fitted, changed and remembered. The table test calls
 * WindowSize directly, while the Sizing tests drive an editor through its constrainer, its buttons
 * and the menu, and compare it with what a second processor on the same documents folder opens at.
 * The layouts are 784 wide at scale 1 and 787, 630, 457 or 300 high, so an expected height is the
 * layout's height times width / 784. A toggle resizes only part of the way through a fade, so time
 * must pass before a size is measured.
 */
#include "gui/panels/WindowSize.h"
#include "tests/panels/EditorFixture.h"

namespace
{
using Size = juce::Point<int>;

TEST (StoredSize, IsKeptWithinTheLimitsAndAtTheLayoutsProportions)
{
    struct Case
    {
        const char* what;
        float layoutHeight;
        Size workArea;
        double width, height;
        Size expected;
    };

    constexpr Size desk { 1920, 1040 }, small { 800, 600 };
    constexpr auto infinity = std::numeric_limits<double>::infinity();

    // The width sets the scale: 1568 is twice 784, so a layout of 300 becomes 600 and the stored
    // 1260 gives way. The cap is nine tenths of the work area: 1040 allows 936, and 936 / 630 *
    // 784 rounds to 1165. The minimum outranks that cap on the small screen.
    const Case cases[] {
        { "none", 630, desk, 0, 0, { 784, 630 } },
        { "half of one", 630, desk, 0, 500, { 784, 630 } },
        { "negative", 457, desk, 1000, -1, { 784, 457 } },
        { "not a number", 630, desk, std::nan (""), 700, { 784, 630 } },
        { "rounded down", 630, desk, 1000, 803.57, { 1000, 803 } },
        { "rounded up", 630, desk, 1000, 804, { 1000, 804 } },
        { "too small", 787, desk, 10, 10, { 784, 787 } },
        { "from another layout", 300, desk, 1568, 1260, { 1568, 600 } },
        { "too high for the screen", 630, desk, 1568, 1260, { 1165, 936 } },
        { "too wide for the screen", 300, desk, 3136, 1200, { 1728, 661 } },
        { "endless", 300, desk, infinity, infinity, { 1728, 661 } },
        { "on a screen below the minimum", 787, small, 1568, 1574, { 784, 787 } },
        { "without a screen", 630, {}, 1568, 1260, { 784, 630 } },
    };

    for (const auto& c : cases)
        EXPECT_EQ (WindowSize (c.layoutHeight, { c.workArea.x, c.workArea.y }).fit (c.width, c.height).getBottomRight(),
                   c.expected)
            << c.what;
}

class Sizing : public EditorFixture
{
protected:
    /** As a host or the corner asks. */
    void dragCornerTo (int width, int height)
    {
        editor->getConstrainer()->setBoundsForComponent (editor.get(), { width, height }, false, false, true, true);
    }

    // Multiplies before dividing, because these are integers: 784 * 507 / 1000 is 397, but 507 /
    // 1000 alone would be 0.
    void clickLowBarToggle() { click ({ editor->getWidth() * 507 / 1000, editor->getHeight() - 10 }); }

    Size getSizeOfNewInstance() const
    {
        PluginProcessor other (documents.get());
        const std::unique_ptr<juce::AudioProcessorEditor> otherEditor (other.createEditor());
        return { otherEditor->getWidth(), otherEditor->getHeight() };
    }
};

TEST_F (Sizing, TheTogglesGoThroughAllFourLayoutsAtOneScaleAndNewInstancesFollow)
{
    EXPECT_EQ (getSizeOfNewInstance(), Size (784, 630));
    dragCornerTo (1568, 1574);

    const auto expectHeight = [this] (int height, bool lowerBarShows)
    {
        pass (105);
        EXPECT_EQ (getSize(), Size (1568, height));
        EXPECT_EQ (getSizeOfNewInstance(), Size (1568, height));
        EXPECT_EQ (controlOf (Param::wow).isShowing(), lowerBarShows);
    };

    // Click positions are given at scale 1, hence the * 2 below. Going from 630 to 300 moves the
    // deck toggle up by 330, which is applied before the scaling.
    clickLowBarToggle();
    expectHeight (1260, false);
    click (At::deckToggle * 2);
    expectHeight (600, false);
    clickLowBarToggle();
    expectHeight (914, true);
    click (At::deckToggle.translated (0, -330) * 2);
    expectHeight (1574, true);
}

TEST_F (Sizing, TheHeightChangesInTheDarkAndTheFadeClearsEvenAfterASecondClick)
{
    // This area lies inside both the 787 and the 630 layout, so one rectangle serves before and
    // after the change.
    const juce::Rectangle meter (250, 400, 100, 50);
    const auto lit = look (meter);
    const auto black = paintImage (meter, [] (auto& g) { g.fillAll (juce::Colours::black); });

    clickLowBarToggle();
    pass (50);
    EXPECT_EQ (editor->getHeight(), 787);
    pass (5);
    EXPECT_EQ (editor->getHeight(), 630);
    EXPECT_TRUE (looksLike (look (meter), black));

    pass (20);
    clickLowBarToggle();
    pass (105);
    EXPECT_EQ (editor->getHeight(), 787);
    EXPECT_TRUE (looksLike (look (meter), lit));
}

TEST_F (Sizing, ResizingKeepsTheProportionsAndTheMinimum)
{
    dragCornerTo (1176, 800);
    EXPECT_NEAR (editor->getHeight(), editor->getWidth() * 787.0 / 784.0, 1.0);
    EXPECT_GT (editor->getWidth(), 784);

    dragCornerTo (100, 100);
    EXPECT_EQ (getSize(), Size (784, 787));

    // 980 / 784 is 1.25, and 787 * 1.25 rounds to 984, so the stored height of 5 has no say.
    processor.setExtraSetting (980, SettingKey::windowWidth);
    processor.setExtraSetting (5, SettingKey::windowHeight);
    open();
    EXPECT_EQ (getSize(), Size (980, 984));
}

TEST_F (Sizing, TheSButtonKeepsTheSizeForThisInstanceAndTheMenuForAll)
{
    clickLowBarToggle();
    pass (105);
    // A drag alone is not remembered: reopening brings back the 784 by 630 that the toggle left.
    dragCornerTo (1120, 900);
    open();
    EXPECT_EQ (getSize(), Size (784, 630));

    dragCornerTo (1120, 900);
    click ({ 1082, 888 });
    EXPECT_TRUE (processor.presetModified);
    open();
    EXPECT_EQ (getSize(), Size (1120, 900));
    EXPECT_EQ (getSizeOfNewInstance(), Size (784, 630));

    chooseFromMenu (17);
    EXPECT_TRUE (processor.settingsChanged);
    EXPECT_EQ (getSizeOfNewInstance(), Size (1120, 900));
}
} // namespace
