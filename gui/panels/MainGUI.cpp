/*
 * Builds the middle panel, joins its controls to each other and to the processor, and lays them
 * out. Parameter controls carry their own attachments, so the code here handles the rest: lamps
 * that follow knobs, the link setting, and what bypass and the tape switch dim. A change of link
 * goes into the processor's extra settings and raises settingsChanged. A timer picks that flag up,
 * and refreshes the dimming on the same tick.
 */
#include "gui/panels/MainGUI.h"

#include "core/PluginProcessor.h"
#include "gui/panels/PanelLayout.h"

namespace
{
constexpr int tickMs = 250;

IOMeter makeMeter (PluginProcessor& processor, int channel)
{
    // The lambdas outlive this call, so they copy the channel and refer to the processor, which
    // has to outlive the meter.
    return { processor, [&processor, channel] { return processor.readAndResetRmsLevel (false, channel); },
             [&processor, channel] { return processor.readAndResetRmsLevel (true, channel); }, channel };
}

/** A lamp shows orange while its knob stands at zero. */
void pairLampWithKnob (PictureButton& lamp, juce::Slider& knob, juce::Rectangle<float> hitArea)
{
    lamp.hitArea = hitArea;
    knob.onValueChange = [&] { lamp.look.setDisplayedValue (knob); };
    // The slider took its value from the parameter before this callback was set, so one call by
    // hand gives the lamp its first state.
    knob.onValueChange();
}
} // namespace

MainGUI::MainGUI (PluginProcessor& processorIn)
    : processor (processorIn),
      leftMeter (makeMeter (processor, 0)),
      rightMeter (makeMeter (processor, 1)),
      infoDumpAttachment (processor.getHostParameter (Param::infoDump), infoDumpToggle)
{
    // The other controls added themselves while the members were built. Indexes 0 and 1 slip the
    // meters in behind them.
    addAndMakeVisible (leftMeter, 0);
    addAndMakeVisible (rightMeter, 1);
    leftMeter.partnerButton = &rightMeter.getRawInputButton();
    rightMeter.partnerButton = &leftMeter.getRawInputButton();

    linkButton.setName (SettingKey::link);
    // Sent without notification, because reading the setting must not mark the settings as
    // changed. The linker is therefore set by hand below.
    linkButton.setToggleState (isLinkSettingOn(), juce::dontSendNotification);
    linkButton.onClick = [this] { storeLink(); };
    inputOutputLinker.setLinked (linkButton.getToggleState());

    const juce::Rectangle lowLampHitArea (0.3f, 0.0f, 0.8f, 1.0f), highLampHitArea (0.0f, 0.0f, 0.75f, 1.0f);
    pairLampWithKnob (lowShelfLamp, lowShelfKnob, lowLampHitArea);
    pairLampWithKnob (highShelfLamp, highShelfKnob, highLampHitArea);
    pairLampWithKnob (lowBiasLamp, lowBiasKnob, lowLampHitArea);
    pairLampWithKnob (highBiasLamp, highBiasKnob, highLampHitArea);

    timer.start (tickMs);
    // Dims the switches at once, not only after the first 250 ms.
    timer.tick();
}

void MainGUI::paint (juce::Graphics& g)
{
    backgroundImage.draw (g, getWidth());

    // Painted before the children, so the overlay covers the background but not the controls.
    if (processor.isOn (Param::bypass))
        powerOffImage.draw (g, getLocalBounds().toFloat());
}

void MainGUI::resized()
{
    // The areas below count in doubled units: a height of 255 gives 510 rows, and the link button
    // ends at 463 + 40 = 503.
    const DesignGrid grid (*this, PanelLayout::mainHeight);

    // clang-format off
    grid.place ({
        { leftMeter,                      {  392,  50, 404,   203 } },
        { rightMeter,                     {  796,  50, 404,   203 } },
        { linkButton,                     {  764, 463,  66,    40 } },
        { inputKnob,                      {  481, 277, 160,   230 } },
        { outputKnob,                     {  939, 277, 160,   230 } },
        { shelfPositionSwitch.upButton,   {  188, 130,  67.5f, 35 } },
        { shelfPositionSwitch.lever,      {  188, 149,  67.5f, 84 } },
        { shelfPositionSwitch.downButton, {  188, 205,  67.5f, 35 } },
        { lowShelfLamp,                   {   60,  85, 120,    34 } },
        { lowShelfKnob,                   {  101, 140,  93,   130 } },
        { highShelfLamp,                  {  255,  85, 120,    34 } },
        { highShelfKnob,                  {  245, 140,  93,   130 } },
        { tapeSwitch,                     {  734, 273, 118,   190 } },
        { formulaSwitch,                  { 1266, 139, 205,   101 } },
        { ipsSwitch,                      { 1266, 320, 205,   101 } },
        { lowBiasLamp,                    {   60, 268, 120,    34 } },
        { lowBiasKnob,                    {  101, 322,  93,   130 } },
        { highBiasLamp,                   {  255, 268, 120,    34 } },
        { highBiasKnob,                   {  245, 322,  93,   130 } },
    });
    // clang-format on

    shelfPositionSwitch.scalePicture (grid);
}

void MainGUI::followLinkSetting()
{
    // The notification runs storeLink(), which also updates the linker. If the button has the
    // right state already, JUCE sends nothing and the settings stay unmarked.
    linkButton.setToggleState (isLinkSettingOn(), juce::sendNotification);
}

bool MainGUI::isLinkSettingOn() const
{
    return decodeSwitch (processor.getExtraSetting (SettingKey::link), true);
}

void MainGUI::storeLink()
{
    inputOutputLinker.setLinked (linkButton.getToggleState());
    processor.setExtraSetting (encodeSwitch (linkButton.getToggleState()), SettingKey::link);
    processor.settingsChanged = true;
}

// A host offers to save a project only after a parameter has moved, so one parameter exists just to be flipped.
void MainGUI::tellHostOfChangedSettings()
{
    // Clears the flag as it reads it, so several changes between two ticks flip the parameter
    // once.
    if (std::exchange (processor.settingsChanged, false))
        infoDumpToggle.triggerClick();
}

// Polled, so it also follows changes that come from the host. With the tape switch at 1 and bypass
// off, formula and speed go inactive while the tape switch itself stays active.
void MainGUI::dimSwitches()
{
    const auto bypassed = processor.isOn (Param::bypass);
    const auto through = tapeSwitch.getSelected() != 0;

    tapeSwitch.look.setInactive (bypassed);
    formulaSwitch.look.setInactive (bypassed || through);
    ipsSwitch.look.setInactive (bypassed || through);

    linkButton.look.setState (bypassed);

    for (auto* lamp : { &lowShelfLamp, &highShelfLamp, &lowBiasLamp, &highBiasLamp })
        lamp->look.setState (bypassed);
}
