#pragma once

#include "gui/controls/ButtonLAF.h"
#include "gui/controls/MToggleButton.h"
#include "gui/controls/MeterMovement.h"

#include <array>

class PluginProcessor;

/** The VU meter of one channel: a black needle for the input and a red one for the output, a readout for each, a
    backlight that glows as the tape compresses, and the RAW+IN switch. The face itself belongs to the panel behind.
*/
class IOMeter final : public juce::Component
{
public:
    /** Returns the highest level in dB since it was last called, or nothing if no block has come since. */
    using LevelGetter = std::function<std::optional<float>()>;

    /** The channel is 0 for the left meter and 1 for the right. */
    IOMeter (PluginProcessor&, LevelGetter inputGetter, LevelGetter outputGetter, int meterChannel);

    juce::Button& getRawInputButton() noexcept { return rawInputButton; }

    void paint (juce::Graphics&) override;
    void resized() override;

    /** The other meter's RAW+IN button, which is kept in step with this one. */
    juce::Button* partnerButton = nullptr;

private:
    /** The needle and the readout of the input, or of the output. */
    struct Indicator
    {
        LevelGetter getLevel;
        MeterMovement movement;
        Filmstrip needle;
        juce::Rectangle<int> readoutArea {};

        int getNeedleFrame() const;
    };

    void update();
    void update (Indicator&, int heard, int perBlock);
    int measureStepsHeard (bool offline);
    float measureOverload() const;
    static void drawReadout (juce::Graphics&, const Indicator&);

    void restoreRawInput();
    void storeRawInput();

    PluginProcessor& processor;
    Indicator input, output;
    juce::Rectangle<float> needleArea;
    double secondsPlayed = 0.0, secondsRendered = 0.0;
    int lastStepsHeard = 1;
    bool heardOffline = false; // whether the audio that lastStepsHeard counts came from an offline render

    std::array<Filmstrip, 2> overloadImages;
    float overloadOpacity = 0.0f;

    LAFs::ButtonLAF rawInputLaf { LAFs::ButtonImage::rawInput };
    MToggleButton rawInputButton;

    GuiTimer refreshTimer { [this] { update(); } };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (IOMeter)
};
