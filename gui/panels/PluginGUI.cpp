/*
 * Stacks the three panels and draws what lies between and over them. The two toggles decide the
 * layout, and followExpandToggles() passes its height to the processor, where the editor reads it
 * to size the window. Placing the panels is left to resized(), so a change of toggles has to be
 * followed by a change of size.
 */
#include "gui/panels/PluginGUI.h"

#include "core/PluginProcessor.h"

namespace
{
constexpr float hissScrewSize = 34; // in doubled units

/** A strip across the machine, from a top and a height in design units. */
constexpr DesignGrid::Area band (float top, float height)
{
    // The deck, with top 25 and height 330, becomes y = 50 and height 660.
    return { 0, 2 * top, DesignGrid::fullWidth, 2 * height };
}
} // namespace

// The deck panel is given two of the main panel's switches, so the main panel has to be built
// first.
PluginGUI::PluginGUI (PluginProcessor& processorIn, juce::Button& bypassButton)
    : mainPanel (processorIn),
      processor (processorIn),
      deckPanel (processor, bypassButton, mainPanel.getIpsSwitch(), mainPanel.getTapeSwitch())
{
    // Indexes 0 to 2 put the panels behind the children that are there already, such as the hiss
    // knob.
    addAndMakeVisible (deckPanel, 0);
    addAndMakeVisible (mainPanel, 1);
    addAndMakeVisible (lowerBar, 2);

    deckToggle.setToggleState (decodeSwitch (processor.getExtraSetting (SettingKey::deckOpen), true),
                               juce::dontSendNotification);
    lowBarToggle.setToggleState (decodeSwitch (processor.getExtraSetting (SettingKey::lowerBarOpen), false),
                                 juce::dontSendNotification);
    followExpandToggles();

    // The label is painted by this component and not by the knob, so the knob's own repaint would
    // not reach it.
    hissKnob.onValueChange = [this] { repaint (getGrid().pixelsUnder (getHissLabelArea())); };
    mainPanel.getIpsSwitch().onValueChange = [this] { deckPanel.repaint(); };

    // Comes last, because it searches the children only once, as it is built.
    momentaryBypass.emplace (processor, *this);
}

void PluginGUI::followExpandToggles()
{
    layout = { deckToggle.getToggleState(), lowBarToggle.getToggleState() };
    processor.layoutHeight = layout.height();

    deckPanel.setVisible (layout.deckOpen);
    lowerBar.setVisible (layout.lowerBarOpen);
}

void PluginGUI::paint (juce::Graphics& g)
{
    topStripImage.draw (g, getWidth());

    // The strip fills the place of the closed lower bar. It is measured up from the bottom edge:
    // at 630 pixels for 630 units it starts at 610.
    if (! layout.lowerBarOpen)
        woodStripImage.draw (g, getWidth(),
                             int (float (getHeight()) - getGrid().scaleY (2 * PanelLayout::woodStripHeight)));
}

// The label lies within the main panel's area, so drawn in paint() it would be covered.
void PluginGUI::paintOverChildren (juce::Graphics& g)
{
    if (hissKnob.getValue() > 0.0)
        hissLabelImage.draw (g, getGrid().scale (getHissLabelArea()));
}

void PluginGUI::resized()
{
    const auto grid = getGrid();

    // The main panel sits one unit low, which leaves a dark seam above it.
    // clang-format off
    grid.place ({
        { deckPanel, band (PanelLayout::topStripHeight, PanelLayout::deckHeight) },
        { mainPanel, band (layout.mainTop() + 1,        PanelLayout::mainHeight) },
        { lowerBar,  band (layout.lowerBarTop(),        PanelLayout::lowerBarHeight) },
        { hissKnob,  { 1212.5f, 2 * layout.mainTop() + 466, 93, 70 } },
    });
    // clang-format on

    hissKnob.setPictureSize (grid.scaleX (hissScrewSize), grid.scaleY (hissScrewSize));
    // Reads the main panel's position, so it has to follow the grid.
    placeExpandToggles();
}

void PluginGUI::placeExpandToggles()
{
    const auto width = float (getWidth());
    // Scales with the width alone: at 1000 pixels a toggle is 25 wide and 19.75 high, and starts
    // at x = 495.
    const juce::Rectangle toggle (0.495f * width, 0.0f, 0.025f * width, 0.025f * width * 0.79f);

    deckToggle.setBounds (DesignGrid::truncated (toggle.withY (float (mainPanel.getY()) + 0.004f * width)));
    lowBarToggle.setBounds (DesignGrid::truncated (toggle.withY (float (getHeight()) - 1.1f * toggle.getHeight())));
}

DesignGrid::Area PluginGUI::getHissLabelArea() const
{
    // Moves with the main panel: y is 1162 with the deck open and 502 with it closed.
    return { 1244, 2 * layout.mainTop() + 452, 30, 13 };
}

DesignGrid PluginGUI::getGrid() const
{
    return { *this, layout.height() };
}
