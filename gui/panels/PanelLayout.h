#pragma once

/** Which of the two folding panels are open, and how the machine then stacks up. All heights are in design units. */
struct PanelLayout
{
    static constexpr float topStripHeight = 25;
    static constexpr float deckHeight = 330;
    static constexpr float mainHeight = 255;
    static constexpr float lowerBarHeight = 177;
    static constexpr float woodStripHeight = 20;

    bool deckOpen = true;
    bool lowerBarOpen = false;

    constexpr float mainTop() const { return topStripHeight + (deckOpen ? deckHeight : 0); }
    constexpr float lowerBarTop() const { return mainTop() + mainHeight; }
    constexpr float height() const { return lowerBarTop() + (lowerBarOpen ? lowerBarHeight : woodStripHeight); }
};
