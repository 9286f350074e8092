/*
 * Draws the tape deck's face with its status lamps, and passes clicks on four of them to controls
 * of other panels. A table gives each lamp its picture, its place and a rule that decides from the
 * deck's state whether it is lit. Painting and a timer both evaluate the table through
 * readLamps(), which gathers the changes until the timer has asked for their repaint.
 */
#include "gui/panels/FXGUI.h"

#include "core/PluginProcessor.h"
#include "gui/panels/PanelLayout.h"

namespace
{
constexpr int lampTickMs = 250;

struct DeckState
{
    bool playing, through, at30Ips;
};

struct Lamp
{
    Picture picture;
    DesignGrid::Area area;
    bool (*isLit) (DeckState); // unless the plug-in is bypassed, which puts them all out
};

// clang-format off
constexpr std::array lamps {
    Lamp { Picture::powerLamp,  {  211, 521, 136, 75 }, [] (DeckState)   { return true; } },
    Lamp { Picture::ips30Lamp,  {  339, 520,  99, 42 }, [] (DeckState s) { return s.at30Ips && ! s.through; } },
    Lamp { Picture::loadLamp,   { 1132, 521,  91, 41 }, [] (DeckState s) { return s.through; } },
    Lamp { Picture::preLamp,    {  431, 559,  87, 37 }, [] (DeckState s) { return s.through; } },
    Lamp { Picture::playLamp,   { 1227, 559, 109, 37 }, [] (DeckState s) { return s.playing; } },
    Lamp { Picture::recordLamp, { 1029, 559, 109, 37 }, [] (DeckState s) { return s.playing; } },
    Lamp { Picture::stopLamp,   { 1135, 559,  94, 37 }, [] (DeckState s) { return ! s.playing; } },
    Lamp { Picture::syncLamp,   {  434, 522,  90, 42 }, [] (DeckState s) { return ! s.through; } },
};
// clang-format on
} // namespace

FXGUI::FXGUI (const PluginProcessor& processorIn, juce::Button& bypassButton, MSlider& ipsSlider, MSlider& tapeSlider)
    : processor (processorIn)
{
    // The bit set's size is written out in the header, so a lamp added to the table has to be
    // matched there.
    static_assert (lamps.size() == Lamps().size());

    // Keeps the order of the table, since one index serves the table, the images and the bits
    // alike.
    for (const auto& lamp : lamps)
        lampImages.emplace_back (lamp.picture);

    // Position 0 is the back, so the animation, which fills the whole panel, doesn't lie over the
    // buttons.
    addAndMakeVisible (animation, 0);

    powerButton.onClick = [&]
    { bypassButton.setToggleState (! bypassButton.getToggleState(), juce::sendNotification); };
    // Swaps positions 0 and 1, so it relies on the slider having just these two.
    ips30Button.onClick = [&] { ipsSlider.select (1 - ipsSlider.getSelected()); };
    syncButton.onClick = [&] { tapeSlider.select (0); };
    preButton.onClick = [&] { tapeSlider.select (1); };

    lampTimer.start (lampTickMs);
}

void FXGUI::paint (juce::Graphics& g)
{
    backgroundImage.draw (g, getWidth());
    const auto lit = readLamps();

    for (size_t i = 0; i < lamps.size(); ++i)
        if (lit[i])
            lampImages[i].draw (g, getGrid().scale (lamps[i].area));
}

void FXGUI::resized()
{
    animation.setBounds (getLocalBounds());

    // clang-format off
    getGrid().place ({
        { powerButton, { 220, 520, 120, 80 } },
        { ips30Button, { 350, 520,  70, 40 } },
        { syncButton,  { 440, 520,  70, 40 } },
        { preButton,   { 440, 560,  70, 40 } },
    });
    // clang-format on
}

FXGUI::Lamps FXGUI::readLamps()
{
    const DeckState state { processor.hostIsPlaying, processor.isOn (Param::tape), processor.isOn (Param::ips) };
    const auto powered = ! processor.isOn (Param::bypass);
    Lamps lit;

    // With the host playing, tape off and ips on, five lamps are lit: power, 30 ips, play, record
    // and sync. Bypass clears them all.
    for (size_t i = 0; i < lamps.size(); ++i)
        lit[i] = powered && lamps[i].isLit (state);

    // The exclusive-or marks the lamps that differ from the last reading. They are added to the
    // earlier marks because paint() reads the lamps too, perhaps while only another part of the
    // panel is being redrawn; replacing the marks would lose such a change before the timer sees
    // it.
    changedLamps |= lit ^ std::exchange (lastLit, lit);
    return lit;
}

void FXGUI::repaintChangedLamps()
{
    // Called for the marks it leaves in changedLamps; the returned state isn't needed here.
    readLamps();

    for (size_t i = 0; i < lamps.size(); ++i)
        if (changedLamps[i])
            repaint (getGrid().pixelsUnder (lamps[i].area));

    changedLamps.reset();
}

DesignGrid FXGUI::getGrid() const
{
    return { *this, PanelLayout::deckHeight };
}
