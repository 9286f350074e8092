/*
 * Paints a combo box and the pop-up list that it opens, both on the same light grey. The box is
 * drawn in one go, while the list is set up by the options and then painted a row at a time.
 * Within a row, the helpers for the mark and the sub-menu arrow take the row's rectangle by
 * reference and cut their part off it, so they have to run before the text, which gets what is
 * left.
 */
#include "gui/controls/ComboBoxLAF.h"

namespace
{
constexpr juce::uint32 popupColour = 0xffc9c9c9;
constexpr juce::uint32 highlightedTextColour = 0xffffffff;

constexpr float cornerSize = 3.0f;
constexpr int itemsPerColumn = 15, maximumColumns = 9;

// Strokes two joined lines in whatever colour the context has at the time, so the caller sets it
// first.
void strokeChevron (juce::Graphics& g, juce::Point<float> start, juce::Point<float> tip, juce::Point<float> end)
{
    juce::Path path;
    path.startNewSubPath (start);
    path.lineTo (tip);
    path.lineTo (end);
    g.strokePath (path, juce::PathStrokeType (2.0f));
}
} // namespace

void ComboBoxLAF::drawComboBox (juce::Graphics& g, int width, int height, bool, int, int, int, int, juce::ComboBox& box)
{
    const auto body = juce::Rectangle (width, height).toFloat();
    // The corners are square if a parent at any level is a choice property, and rounded elsewhere.
    const auto corner = box.findParentComponentOfClass<juce::ChoicePropertyComponent>() != nullptr ? 0.0f : cornerSize;

    g.setColour (juce::Colour (popupColour));
    g.fillRoundedRectangle (body, corner);

    // The text is not drawn here, so its colour is handed over through the box.
    box.setColour (juce::ComboBox::textColourId, juce::Colours::black);

    g.setColour (box.findColour (juce::ComboBox::outlineColourId));
    // Half a unit inwards, the one-unit line lies wholly inside the box; on the edge itself, its
    // outer half would be clipped.
    g.drawRoundedRectangle (body.reduced (0.5f), corner, 1.0f);

    // The chevron reaches 7 to each side of this point: in a box 100 wide it spans 78 to 92.
    const auto centre = juce::Point (width - 15, height / 2).toFloat();

    g.setColour (box.findColour (juce::ComboBox::arrowColourId).withAlpha (box.isEnabled() ? 0.9f : 0.2f));
    strokeChevron (g, centre.translated (-7.0f, -2.0f), centre.translated (0.0f, 3.0f),
                   centre.translated (7.0f, -2.0f));
}

juce::PopupMenu::Options ComboBoxLAF::getOptionsForComboBoxPopupMenu (juce::ComboBox& box, juce::Label& label)
{
    box.setColour (juce::ComboBox::backgroundColourId, juce::Colour (popupColour));

    // One more column is asked for with each 15 items, by whole division: 14 items give 1, 15 give
    // 2 and 40 give 3.
    return juce::PopupMenu::Options()
        .withTargetComponent (box)
        .withItemThatMustBeVisible (box.getSelectedId())
        .withMinimumWidth (box.getWidth())
        .withMinimumNumColumns (box.getNumItems() / itemsPerColumn + 1)
        .withMaximumNumColumns (maximumColumns)
        .withStandardItemHeight (label.getHeight())
        .withPreferredPopupDirection (juce::PopupMenu::Options::PopupDirection::downwards);
}

void ComboBoxLAF::drawPopupMenuBackground (juce::Graphics& g, int, int)
{
    g.fillAll (juce::Colour (popupColour));
}

void ComboBoxLAF::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator,
                                     bool isActive, bool isHighlighted, bool isTicked, bool hasSubMenu,
                                     const juce::String& text, const juce::String& shortcutText,
                                     const juce::Drawable* icon, const juce::Colour*)
{
    popupShown = true;

    g.fillAll (juce::Colour (popupColour));
    g.setColour (juce::Colours::black);
    g.drawRect (area.withZeroOrigin());

    if (isSeparator)
    {
        drawSeparator (g, area);
        return;
    }

    // One pixel in from the frame, so that the highlight does not paint over it.
    auto row = area.reduced (1);

    if (isActive && isHighlighted)
    {
        g.setColour (findColour (juce::PopupMenu::highlightedBackgroundColourId));
        g.fillRect (row);
        g.setColour (juce::Colour (highlightedTextColour));
    }
    else
    {
        // An inactive item comes here even under the mouse, and is drawn at half strength without
        // a highlight.
        g.setColour (juce::Colours::black.withMultipliedAlpha (isActive ? 1.0f : 0.5f));
    }

    // A twentieth of the width on each side, 5 at most: an item 60 wide gets 3, and from 100 on it
    // stays at 5.
    row.reduce (std::min (5, area.getWidth() / 20), 0);

    auto font = getPopupMenuFont();
    font.setHeight (std::min (font.getHeight(), float (row.getHeight())));
    g.setFont (font);

    // The room for a mark is cut off even if there is none, so that the texts of items without
    // icons line up.
    drawMark (g, row, icon, isTicked);

    if (hasSubMenu)
        drawSubMenuArrow (g, row);

    row.removeFromRight (3);
    g.drawFittedText (text, row, juce::Justification::centredLeft, 1);

    if (shortcutText.isNotEmpty())
    {
        // Derived from the height already limited to the row, so the shortcut shrinks along with
        // the text.
        g.setFont (font.withHeight (font.getHeight() * 0.75f).withHorizontalScale (0.95f));
        g.drawText (shortcutText, row, juce::Justification::centredRight);
    }
}

void ComboBoxLAF::drawSeparator (juce::Graphics& g, juce::Rectangle<int> area)
{
    // Leaves a line one pixel high in the middle: of a height of 11, 5 are cut off the top, and
    // the sixth is filled.
    auto line = area.reduced (5, 0);
    line.removeFromTop (juce::roundToInt (float (line.getHeight()) * 0.5f - 0.5f));

    g.setColour (findColour (juce::PopupMenu::textColourId).withAlpha (0.3f));
    g.fillRect (line.removeFromTop (1));
}

void ComboBoxLAF::drawMark (juce::Graphics& g, juce::Rectangle<int>& row, const juce::Drawable* icon, bool isTicked)
{
    // Five less than the height, so a row 28 high gives up 23 on its left.
    const auto markArea = row.removeFromLeft (row.getHeight() - 5).toFloat();

    if (icon != nullptr)
    {
        icon->drawWithin (g, markArea, juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize,
                          1.0f);
        // An icon gets a further gap of half the row's height, which a tick does without.
        row.removeFromLeft (juce::roundToInt (float (row.getHeight()) * 0.5f));
    }
    else if (isTicked)
    {
        const auto tick = getTickShape (1.0f);
        g.fillPath (tick, tick.getTransformToScaleToFit (markArea.reduced (markArea.getWidth() / 5.0f, 0.0f), true));
    }
}

void ComboBoxLAF::drawSubMenuArrow (juce::Graphics& g, juce::Rectangle<int>& row)
{
    const auto size = 0.6f * getPopupMenuFont().getAscent();
    // The cut changes the row's width but not its vertical centre, so the order in which the two
    // arguments are evaluated does not matter.
    const auto base = juce::Point (row.removeFromRight (int (size)).getX(), row.getCentreY()).toFloat();

    strokeChevron (g, base.translated (0.0f, -size * 0.5f), base.translated (size * 0.6f, 0.0f),
                   base.translated (0.0f, size * 0.5f));
}
