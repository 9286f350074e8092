#include "gui/controls/IOMeter.h"

#include "core/PluginProcessor.h"

namespace
{
constexpr int refreshMs = 30;
constexpr int inputHoldMs = 1000, outputHoldMs = 800;

// Longer than any block that a host plays.
constexpr double longestBlockMs = 2000.0;

// How much later than its audio would have it a host's block may come, as from a device buffer under load.
constexpr double latestBlockMs = 40.0;

// The ticks that may pass before audio that plays so long has played out and the next block has come.
int ticksToPlay (double audioMs)
{
    return int ((std::min (audioMs, longestBlockMs) + latestBlockMs) / refreshMs);
}

constexpr float hotReadoutDb = -3.0f;
constexpr float readoutOpacity = 0.7f;

constexpr float overloadGateDb = -55.0f;
constexpr double fullOverloadDb = 10.0; // of all the bands together

// The readouts and the RAW+IN switch are placed on a grid of this size, stretched over the meter.
constexpr int gridWidth = 784, gridHeight = 255;

std::array<Filmstrip, 2> loadOverloadImages (int meterChannel)
{
    if (meterChannel == 0)
        return { Filmstrip (Picture::overloadLeftMid), Filmstrip (Picture::overloadLeftHigh) };

    return { Filmstrip (Picture::overloadRightMid), Filmstrip (Picture::overloadRightHigh) };
}
} // namespace

IOMeter::IOMeter (PluginProcessor& owner, LevelGetter inputGetter, LevelGetter outputGetter, int meterChannel)
    : processor (owner),
      input { std::move (inputGetter), MeterMovement (inputHoldMs, refreshMs), Filmstrip (Picture::blackNeedle) },
      output { std::move (outputGetter), MeterMovement (outputHoldMs, refreshMs), Filmstrip (Picture::redNeedle) },
      secondsPlayed (owner.getPlayedSeconds()),
      secondsRendered (owner.getRenderedSeconds()),
      overloadImages (loadOverloadImages (meterChannel))
{
    rawInputLaf.attachTo (rawInputButton);
    rawInputButton.onClick = [this] { storeRawInput(); };
    addAndMakeVisible (rawInputButton);
    restoreRawInput();

    refreshTimer.start (refreshMs);
}

void IOMeter::resized()
{
    const auto onGrid = [this] (int x, int y, int width, int height)
    {
        return juce::Rectangle (getWidth() * x / gridWidth, getHeight() * y / gridHeight,
                                getWidth() * width / gridWidth, getHeight() * height / gridHeight);
    };

    needleArea = getLocalBounds().toFloat().getProportion<float> ({ 0.17f, 0.3f, 0.7f, 0.58f });
    input.readoutArea = onGrid (60, 185, 170, 50);
    output.readoutArea = onGrid (530, 185, 170, 50);

    rawInputButton.setBounds (onGrid (90, 150, 82, 50));
    rawInputLaf.setImageArea (float (rawInputButton.getWidth()), float (rawInputButton.getHeight()));
}

void IOMeter::paint (juce::Graphics& g)
{
    for (auto* indicator : { &output, &input })
        indicator->needle.draw (g, needleArea, indicator->getNeedleFrame());

    g.setFont (juce::Font (juce::FontOptions (std::max (0.1f, float (getHeight()) * 0.13f), juce::Font::bold))
                   .withHorizontalScale (0.8f));
    drawReadout (g, input);
    drawReadout (g, output);

    for (auto& image : overloadImages)
        image.draw (g, getLocalBounds().toFloat(), 0, overloadOpacity);
}

void IOMeter::drawReadout (juce::Graphics& g, const Indicator& indicator)
{
    const auto value = indicator.movement.getReadout();

    g.setColour ((value >= hotReadoutDb ? juce::Colours::darkred : juce::Colours::black).withAlpha (readoutOpacity));
    g.drawText (juce::String (value, 2), indicator.readoutArea, juce::Justification::centred);
}

int IOMeter::Indicator::getNeedleFrame() const
{
    return int (std::round (float (needle.getFrameCount() - 1) * movement.getDeflection()));
}

//======================================================================================================================
void IOMeter::update()
{
    const auto offline = processor.isNonRealtime();
    const auto heard = measureStepsHeard (offline);

    // An offline render hands over its blocks as fast as it can: when the next one comes has nothing to do with how
    // long the blocks prepared for play.
    const auto perBlock = offline ? 1 : ticksToPlay (processor.getPreparedBlockSeconds() * 1000.0);
    update (input, heard, perBlock);
    update (output, heard, perBlock);

    if (const auto opacity = measureOverload(); std::exchange (overloadOpacity, opacity) != opacity)
        repaint();
}

void IOMeter::update (Indicator& indicator, int heard, int perBlock)
{
    const auto oldFrame = indicator.getNeedleFrame();
    const auto oldReadout = indicator.movement.getReadout();

    indicator.movement.step (indicator.getLevel(), heard, perBlock);

    if (indicator.getNeedleFrame() != oldFrame)
        repaint (needleArea.getSmallestIntegerContainer());

    if (indicator.movement.getReadout() != oldReadout)
        repaint (indicator.readoutArea);
}

// The audio that has come since the last tick plays out within so many ticks, and the next block comes. Once the host
// plays in realtime again, what an offline render handed over is no wait, whether it came in this tick or an earlier
// one: it was never played out, and the render's next block would have come at once.
int IOMeter::measureStepsHeard (bool offline)
{
    const auto rendered = processor.getRenderedSeconds();
    const auto renderedSinceTick = rendered - std::exchange (secondsRendered, rendered);
    const auto played = processor.getPlayedSeconds();
    const auto playedSinceTick = played - std::exchange (secondsPlayed, played);

    if (playedSinceTick != 0.0 || (heardOffline && ! offline))
    {
        const auto heard = offline ? playedSinceTick : std::max (0.0, playedSinceTick - renderedSinceTick);
        lastStepsHeard = ticksToPlay (heard * 1000.0);
        heardOffline = offline;
    }

    return lastStepsHeard;
}

float IOMeter::measureOverload() const
{
    if (processor.isOn (Param::tape) || ! processor.hostIsPlaying || input.movement.getLevel() < overloadGateDb)
        return 0.0f;

    auto totalDb = 0.0;

    for (const auto gainDb : processor.getHeldBandGains())
        totalDb += std::abs (gainDb);

    return float (std::min (totalDb, fullOverloadDb) / fullOverloadDb);
}

//======================================================================================================================
void IOMeter::restoreRawInput()
{
    const auto isOn = decodeSwitch (processor.getDefaultSetting (SettingKey::rawInputMeter), false);

    gRawInputMeter = isOn ? 1.0f : 0.0f;
    rawInputButton.setToggleState (isOn, juce::dontSendNotification);
}

void IOMeter::storeRawInput()
{
    const auto isOn = rawInputButton.getToggleState();

    processor.setExtraSetting (encodeSwitch (isOn), SettingKey::rawInputMeter);
    processor.setSettingInPresets (encodeSwitch (isOn), SettingKey::rawInputMeter);
    gRawInputMeter = isOn ? 1.0f : 0.0f;
    processor.settingsChanged = true;

    if (partnerButton != nullptr)
        partnerButton->setToggleState (isOn, juce::dontSendNotification);
}
