#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The look of the preset list: a light grey box, and a pop-up in which every item has a black frame. */
class ComboBoxLAF final : public juce::LookAndFeel_V4
{
public:
    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown, int buttonX, int buttonY,
                       int buttonWidth, int buttonHeight, juce::ComboBox&) override;
    juce::PopupMenu::Options getOptionsForComboBoxPopupMenu (juce::ComboBox&, juce::Label&) override;

    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;
    void drawPopupMenuItem (juce::Graphics&, const juce::Rectangle<int>& area, bool isSeparator, bool isActive,
                            bool isHighlighted, bool isTicked, bool hasSubMenu, const juce::String& text,
                            const juce::String& shortcutText, const juce::Drawable* icon,
                            const juce::Colour* textColour) override;

    /** Set once the open list has drawn an item, and never reset. */
    bool popupShown = false;

private:
    void drawSeparator (juce::Graphics&, juce::Rectangle<int> area);
    void drawMark (juce::Graphics&, juce::Rectangle<int>& row, const juce::Drawable* icon, bool isTicked);
    void drawSubMenuArrow (juce::Graphics&, juce::Rectangle<int>& row);
};
