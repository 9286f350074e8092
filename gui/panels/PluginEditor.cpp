/*
 * Runs the window: it lays out the top row, swaps the compare states, shows the About window and
 * keeps the size in step with the layout. Some clicks only raise a flag, which poll() acts on
 * within about 50 ms. Sizes travel through the processor's extra settings: they are written there
 * first, and restoreWindowSize() then reads them back and resizes. The layout height in the
 * processor must be current before that, since the limits and the grid depend on it.
 */
#include "gui/panels/PluginEditor.h"

#include "core/PluginProcessor.h"
#include "gui/panels/AboutTexts.h"

namespace
{
constexpr int pollMs = 50;
// One repaint per interval, each interval 1 ms longer than the last: 27 repaints over about 3
// seconds.
constexpr int firstRampIntervalMs = 100, lastRampIntervalMs = 126;

constexpr juce::uint32 veilColour = 0xff232323;
constexpr float veilOpacity = 0.2f;
constexpr int blurSize = 7;
constexpr float blurRadius = 3;

juce::Image takeBlurredSnapshot (juce::Component& component)
{
    const juce::Image sharp (juce::Image::ARGB, component.getWidth(), component.getHeight(), true,
                             juce::SoftwareImageType());
    {
        // The block ends the drawing before the pixels are read below.
        juce::Graphics g (sharp);
        component.paintEntireComponent (g, true);
    }

    juce::ImageConvolutionKernel kernel (blurSize);
    kernel.createGaussianBlur (blurRadius);

    // A plain copy of a juce::Image shares its pixels. The kernel needs a target of its own, as it
    // reads the sharp neighbours of each pixel while it writes.
    auto blurred = sharp.createCopy();
    kernel.applyToImage (blurred, sharp, sharp.getBounds());
    return blurred;
}

/** In a build that cannot use Direct2D. JUCE opens menus and alerts by itself, so this goes through all windows. */
void selectRenderer()
{
#if V563_SOFTWARE_RENDERER
    constexpr int softwareRenderer = 0;

    // Repeated on each poll, so a newly opened menu is switched soon after it appears. Windows
    // that already use the renderer are left alone.
    for (int i = 0; i < juce::ComponentPeer::getNumPeers(); ++i)
        if (auto* window = juce::ComponentPeer::getPeer (i); window->getCurrentRenderingEngine() != softwareRenderer)
            window->setCurrentRenderingEngine (softwareRenderer);
#endif
}
} // namespace

juce::AudioProcessorEditor* PluginProcessor::createEditor()
{
    return new PluginEditor (*this);
}

PluginEditor::PluginEditor (PluginProcessor& pluginIn)
    : AudioProcessorEditor (pluginIn),
      plugin (pluginIn),
      settingsMenu (plugin, { .showAbout = [this] { showAbout(); },
                              .setDefaultSize = [this] { setDefaultSize(); },
                              .flipHissDim = [this] { hissDimButton.triggerClick(); } })
{
    juce::LookAndFeel::getDefaultLookAndFeel().setDefaultSansSerifTypeface (Artwork::createInterfaceTypeface());

    setOpaque (true);
    // Index 0 puts the machine behind the buttons, which added themselves as members. The About
    // window is added last and so lies on top, hidden at first.
    addAndMakeVisible (content, 0);
    addAndMakeVisible (presetBar);
    addChildComponent (aboutWindow);

    menuButton.onClick = [this] { settingsMenu.show(); };
    // The whole window, because the main panel's overlay depends on bypass too.
    bypassButton.onClick = [this] { repaint(); };
    compareSwitch.onClick = [this] { switchCompareSlot(); };
    compareCopyButton.onClick = [this] { plugin.getStateInformation (getIdleCompareState()); };
    content.deckToggle.onClick = [this] { startLayoutChange (content.deckToggle, SettingKey::deckOpen); };
    content.lowBarToggle.onClick = [this] { startLayoutChange (content.lowBarToggle, SettingKey::lowerBarOpen); };
    content.transition.action = [this] { applyPanelLayout(); };

    saveSizeButton.onClick = [this]
    {
        saveWindowSize();
        plugin.presetModified = true;
    };

    // The slot is kept in the processor and outlives the window. A notification here would run
    // switchCompareSlot() and swap the states just because the window opened.
    compareSwitch.setToggleState (plugin.compareSlot != 0, juce::dontSendNotification);
    compareCopyButton.look.selectCopyDirection (plugin.compareSlot != 0);
    plugin.setExtraSetting (AboutTexts::version, SettingKey::version);

    setResizable (true, true);
    // Gives the window its first size. The layout height it needs was set when the content member
    // was built.
    updateSizeLimits();

    addMouseListener (this, true);
    pollTimer.start (pollMs);
}

// A control is matched by its name, which is its parameter's id. Other components give -1, which
// means no parameter.
int PluginEditor::getControlParameterIndex (juce::Component& control)
{
    const auto param = findParam (control.getName());
    return param.has_value() ? plugin.getHostParameter (*param).getParameterIndex() : -1;
}

void PluginEditor::paint (juce::Graphics& g)
{
    // The window is declared opaque, so it has to fill every pixel itself.
    g.fillAll (juce::Colours::black);

    if (aboutWindow.isVisible())
    {
        // The machine is hidden meanwhile, and its blurred picture takes its place, stretched if
        // the window has been resized since.
        g.drawImage (aboutSnapshot, getLocalBounds().toFloat());
        g.fillAll (juce::Colour (veilColour).withAlpha (veilOpacity));
    }
}

void PluginEditor::resized()
{
    // Comes first, because it lays out the main panel, whose size the About window is taken from:
    // half its width and its full height.
    content.setBounds (getLocalBounds());

    const auto about =
        juce::Rectangle (0.5f * float (content.mainPanel.getWidth()), float (content.mainPanel.getHeight()));
    aboutWindow.setBounds (DesignGrid::truncated (about.withCentre (getLocalBounds().toFloat().getCentre())));

    constexpr float barWidth = PresetManagerGui::designWidth, barHeight = PresetManagerGui::designHeight;
    constexpr float barLeft = (DesignGrid::fullWidth - barWidth) / 2;
    // The grid counts in doubled units. With the deck open and the lower bar closed the height is
    // 630, so the bottom is 1260 and the save button starts at 1228.
    const auto bottom = 2 * plugin.layoutHeight;

    // clang-format off
    DesignGrid (*this, plugin.layoutHeight).place ({
        { bypassButton,      {    5, 8, 60, 38 } },
        { polarityButton,    {   70, 8, 58, 38 } },
        { widenerKnob,       {  132, 8, 58, 38 } },
        { presetBar,         { barLeft, 8, barWidth, barHeight } },
        { compareSwitch,     { 1100, 8, 96, 38 } },
        { compareCopyButton, { 1200, 8, 64, 38 } },
        { menuButton,        { 1504, 8, 62, 38 } },
        { saveSizeButton,    { 1498, bottom - 32, 65, 32 } },
    });
    // clang-format on
}

void PluginEditor::parentHierarchyChanged()
{
    selectRenderer();
}

void PluginEditor::poll()
{
    selectRenderer();
    applyAboutRequest();

    if (std::exchange (presetBar.presetChanged, false))
        followPresetChange();

    presetBar.followState();
}

// Brings the window and the stored settings together again after a preset: the size goes from the
// window to the state, the link from the state to the button.
void PluginEditor::followPresetChange()
{
    putSizeInState(); // a preset never changes the size of the window
    presetBar.clearRedDot();
    plugin.resetHeldBandGains();
    content.mainPanel.followLinkSetting();
}

//======================================================================================================================
void PluginEditor::switchCompareSlot()
{
    // The slot changes first, so that the idle state is now the one being left. Going from A to B,
    // the current state is saved in A and B is then loaded; saving before the change would
    // overwrite B.
    plugin.compareSlot = compareSwitch.getToggleState() ? 1 : 0;
    compareCopyButton.look.selectCopyDirection (plugin.compareSlot != 0);
    compareCopyButton.repaint();

    plugin.getStateInformation (getIdleCompareState());

    const auto& live = plugin.compareSlot == 0 ? plugin.compareStateA : plugin.compareStateB;
    plugin.setStateInformation (live.getData(), int (live.getSize()));
}

juce::MemoryBlock& PluginEditor::getIdleCompareState()
{
    return plugin.compareSlot == 0 ? plugin.compareStateB : plugin.compareStateA;
}

//======================================================================================================================
void PluginEditor::showAbout()
{
    // Taken while the controls are still visible; they are hidden only when poll() sees the flag.
    aboutSnapshot = takeBlurredSnapshot (*this);
    aboutWindow.shown = true;
}

// Hears every click in the window, also those on its children.
void PluginEditor::mouseDown (const juce::MouseEvent& event)
{
    // Only the flag changes, so no component is hidden while its own click is still being handled.
    if (! aboutWindow.isLink (event.originalComponent))
        aboutWindow.shown = false;
}

void PluginEditor::applyAboutRequest()
{
    // Compares what is wanted with what is shown, so the work below is done once for each change.
    if (aboutWindow.shown == aboutWindow.isVisible())
        return;

    aboutWindow.setVisible (aboutWindow.shown);
    setTopControlsVisible (! aboutWindow.shown);
    repaint();
}

void PluginEditor::setTopControlsVisible (bool visible)
{
    for (auto* control :
         std::initializer_list<Component*> { &menuButton, &content, &bypassButton, &polarityButton, &presetBar,
                                             &compareSwitch, &compareCopyButton, &saveSizeButton })
        control->setVisible (visible);
}

//======================================================================================================================
WindowSize PluginEditor::getWindowSize() const
{
    // Spans all displays together, less taskbars and docks.
    return { plugin.layoutHeight, juce::Desktop::getInstance().getDisplays().getTotalBounds (true) };
}

void PluginEditor::updateSizeLimits()
{
    getWindowSize().applyLimitsTo (*getConstrainer());
    restoreWindowSize();
}

void PluginEditor::restoreWindowSize()
{
    const auto size = getWindowSize().fit (plugin.getExtraSetting (SettingKey::windowWidth),
                                           plugin.getExtraSetting (SettingKey::windowHeight));

    // The extra pixel makes the panels and the host's window follow even when the size stays the same.
    setSize (size.getWidth() + 1, size.getHeight() + 1);
    // Two real changes of size: a window already at 1000 by 600 goes to 1001 by 601 and back, and
    // is laid out both times.
    setSize (size.getWidth(), size.getHeight());
}

// Leaves settingsChanged alone, so the host is not told; saveWindowSize() does both.
void PluginEditor::putSizeInState()
{
    plugin.setExtraSetting (getWidth(), SettingKey::windowWidth);
    plugin.setExtraSetting (getHeight(), SettingKey::windowHeight);
}

void PluginEditor::copySizeToDefaultPreset()
{
    // Copies from the state and not from the window, so the state has to hold the new size before
    // this is called.
    for (const auto* key : { SettingKey::windowWidth, SettingKey::windowHeight })
        plugin.setDefaultSetting (plugin.getExtraSetting (key), key);
}

void PluginEditor::saveWindowSize()
{
    putSizeInState();
    // The main panel's timer sees this flag and passes the news to the host.
    plugin.settingsChanged = true;
}

void PluginEditor::setDefaultSize()
{
    saveWindowSize();
    copySizeToDefaultPreset();
}

// Only stores the new setting and starts the transition. The layout itself changes in
// applyPanelLayout(), which the transition holds as its action.
void PluginEditor::startLayoutChange (const juce::Button& toggle, const char* key)
{
    content.transition.start (*this);

    plugin.setDefaultSetting (encodeSwitch (toggle.getToggleState()), key);
    plugin.setExtraSetting (encodeSwitch (toggle.getToggleState()), key);
}

// The width stays and the height follows the layout, so the machine keeps its scale.
void PluginEditor::applyPanelLayout()
{
    // Kept here because followExpandToggles() overwrites it.
    const auto oldLayoutHeight = plugin.layoutHeight;
    content.followExpandToggles();

    plugin.setExtraSetting (getWidth(), SettingKey::windowWidth);
    // Opening the lower bar below an open deck takes the layout from 630 to 787 units, so a window
    // 630 pixels high becomes 787 high.
    plugin.setExtraSetting (double (float (getHeight()) * (plugin.layoutHeight / oldLayoutHeight)),
                            SettingKey::windowHeight);
    copySizeToDefaultPreset();

    // Reads the size back from the settings written above, so it has to follow them.
    updateSizeLimits();
    repaintRampTimer.start (firstRampIntervalMs);
}

// Some hosts take seconds to settle on the new size, and leave stale pixels behind as they do.
void PluginEditor::stepRepaintRamp()
{
    repaint();

    // The timer's own interval serves as the counter. A new layout change starts it again from
    // 100.
    if (const auto interval = repaintRampTimer.getIntervalMs(); interval < lastRampIntervalMs)
        repaintRampTimer.start (interval + 1);
    else
        repaintRampTimer.stop();
}
