/*
 * Lays out the lower bar and keeps its lighting in step with the processor's parameters. One timer
 * polls the tape and bypass switches and dims the section lamps, along with the controls of
 * sections that are on; clicks on two of the lamps set those controls directly. A second timer
 * moves a black veil, painted over the children, towards shown or hidden as tape goes on or off.
 */
#include "gui/panels/BarGUI.h"

#include "core/PluginProcessor.h"
#include "gui/panels/PanelLayout.h"

namespace
{
constexpr int dimmingTickMs = 200;

constexpr int veilTickMs = 25;
constexpr int veilSteps = 8;
constexpr float fullVeilOpacity = 0.4f;

constexpr float screwSize = 34; // in doubled units
} // namespace

BarGUI::BarGUI (PluginProcessor& processorIn)
    : processor (processorIn),
      veilOpacity (veilSteps, processor.isOn (Param::tape))
{
    loFiLamp.hitArea = { 0.0f, 0.0f, 0.6f, 1.0f };
    delaySpeedSelector.hitArea = { 0.0f, 0.0f, 0.35f, 1.0f };

    modulationLamp.onClick = [this] { dimModulation (isSwitchedOff (modulationLamp)); };
    delayLamp.onClick = [this] { delaySpeedSelector.look.setInactive (isSwitchedOff (delayLamp)); };

    // Run by hand, the click handlers give the controls of a section that starts switched off
    // their look, since dimSections() passes over such sections.
    modulationLamp.onClick();
    delayLamp.onClick();
    dimSections();

    dimmingTimer.start (dimmingTickMs);
    veilTimer.start (veilTickMs);
}

void BarGUI::paint (juce::Graphics& g)
{
    backgroundImage.draw (g, getWidth());
}

void BarGUI::paintOverChildren (juce::Graphics& g)
{
    if (veilOpacity.isFullyOut())
        return;

    // The fade scales the full strength: at an opacity of 0.5 the black is drawn with an alpha of
    // 0.2.
    g.setColour (juce::Colours::black.withAlpha (fullVeilOpacity * veilOpacity.getOpacity()));
    g.fillRect (getVeilArea());
}

void BarGUI::resized()
{
    const DesignGrid grid (*this, PanelLayout::lowerBarHeight);

    // clang-format off
    grid.place ({
        { loFiLamp,              {  138,  48, 200,    35 } },
        { loFiKnob,              {  148, 155,  90,   140 } },
        { modulationLamp,        {  407,  48, 200,    35 } },
        { modeSwitch.lever,      {  545, 167,  67.5f, 84 } },
        { modeSwitch.upButton,   {  540, 155,  67.5f, 33 } },
        { modeSwitch.downButton, {  540, 218,  67.5f, 33 } },
        { wowKnob,               {  440, 155,  90,   140 } },
        { flutterKnob,           {  615, 155,  90,   140 } },
        { flangeLamp,            {  292, 150, 102,   102 } },
        { delayLamp,             { 1054,  48, 200,    35 } },
        { feedbackKnob,          {  877, 155,  89,   140 } },
        { offsetKnob,            { 1034, 155,  89,   140 } },
        { blendKnob,             { 1189, 155,  91,   140 } },
        { delaySpeedSelector,    { 1345, 148, 228,   120 } },
        { highPassScrew,         {  834,  48, 120,    70 } },
        { lowPassScrew,          { 1339,  48, 120,    70 } },
    });
    // clang-format on

    modeSwitch.scalePicture (grid);

    // The picture is smaller than the area that takes the mouse: at the default size a screw is 17
    // pixels across in a component of 60 by 35.
    for (auto* screw : { &highPassScrew, &lowPassScrew })
        screw->setPictureSize (grid.scaleX (screwSize), grid.scaleY (screwSize));

    // Has to follow the placing, because it reads the new heights. A drag of twice the slider's
    // height covers its whole range, and the minimum of 1 keeps the distance above zero while the
    // panel has no size.
    for (auto* child : getChildren())
        if (auto* slider = dynamic_cast<juce::Slider*> (child))
            slider->setMouseDragSensitivity (std::max (1, 2 * slider->getHeight()));
}

void BarGUI::dimSections()
{
    const auto dark = processor.isOn (Param::tape) || processor.isOn (Param::bypass);

    for (auto* lamp : { &loFiLamp, &modulationLamp, &delayLamp })
        lamp->look.setState (dark);

    // The controls of a section that is off stay as its lamp left them.
    if (modulationLamp.getToggleState())
        dimModulation (dark);

    if (delayLamp.getToggleState())
        delaySpeedSelector.look.setInactive (dark);
}

void BarGUI::dimModulation (bool dark)
{
    modeSwitch.lever.look.setInactive (dark);
    flangeLamp.look.setState (dark);
}

bool BarGUI::isSwitchedOff (const juce::Button& sectionLamp) const
{
    // While tape is on this is false however the lamp stands, so a click then leaves the dimming
    // to dimSections(), which acts only on a section that is on.
    return ! sectionLamp.getToggleState() && ! processor.isOn (Param::tape);
}

void BarGUI::stepVeil()
{
    if (veilOpacity.step (processor.isOn (Param::tape)))
        repaint (getVeilArea().getSmallestIntegerContainer());
}

juce::Rectangle<float> BarGUI::getVeilArea() const
{
    // Leaves 5% free at either side and 12% at the bottom. In a bar 784 pixels wide the veil runs
    // from 39.2 to 744.8, and stepVeil() rounds that outwards to 39 and 745 so that the edge
    // pixels are repainted too.
    return getLocalBounds().toFloat().getProportion (juce::Rectangle (0.05f, 0.0f, 0.9f, 0.88f));
}
