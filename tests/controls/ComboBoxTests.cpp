/*
 * Checks how a combo box's popup menu is laid out in columns and how its rows are painted.
 */
#include "gui/controls/ComboBoxLAF.h"
#include "tests/support/Snapshots.h"

TEST (ComboBoxLook, ALongListOpensInColumns)
{
    ComboBoxLAF look;
    juce::ComboBox box;
    juce::Label label;

    for (const auto& [items, columns] : { std::pair { 14, 1 }, { 15, 2 }, { 30, 3 } })
    {
        // Items stay in the box from case to case, so the counts must rise. Ids start at 1 because
        // JUCE reserves 0 for no selection.
        while (box.getNumItems() < items)
            box.addItem ("Preset", box.getNumItems() + 1);

        EXPECT_EQ (look.getOptionsForComboBoxPopupMenu (box, label).getMinimumNumColumns(), columns) << items;
    }
}

TEST (ComboBoxLook, AnItemIsFramedAndHighlightedOnlyIfItCanBeChosen)
{
    ComboBoxLAF look;
    const juce::Rectangle area (120, 17);

    for (const auto isActive : { true, false })
    {
        // Both rows are passed as highlighted, so isActive alone decides the fill.
        const auto item = paintImage (
            area, [&] (auto& g)
            { look.drawPopupMenuItem (g, area, false, isActive, true, false, false, "A", {}, nullptr, nullptr); });

        const auto highlight = look.findColour (juce::PopupMenu::highlightedBackgroundColourId);
        EXPECT_EQ (item.getPixelAt (119, 8), juce::Colours::black);
        EXPECT_EQ (item.getPixelAt (100, 8), isActive ? highlight : juce::Colour (0xffc9c9c9));
    }
}
