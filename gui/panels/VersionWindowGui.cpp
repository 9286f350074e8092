/*
 * Draws a translucent rounded panel with the logo at the left, a column of text at the right and a
 * link near the bottom. All measures are shares of the current size, so the contents grow with the
 * window. The text is put together anew at each paint, from the build date, the constants of
 * AboutTexts and what the processor tells of its format and system.
 */
#include "gui/panels/VersionWindowGui.h"

#include "core/PluginProcessor.h"
#include "gui/panels/AboutTexts.h"

namespace
{
constexpr float designHeight = 250;
constexpr float fontHeight = 15;
constexpr int maximumLines = 10;
constexpr int osNameLength = 7; // "Windows", without its version
} // namespace

VersionWindowGui::VersionWindowGui (const PluginProcessor& processorIn)
    : processor (processorIn),
      linkButton (juce::String::fromUTF8 (AboutTexts::linkText),
                  juce::URL (juce::String::fromUTF8 (AboutTexts::linkAddress)))
{
    addAndMakeVisible (linkButton);
}

juce::String VersionWindowGui::getText() const
{
    // The compiler pads a day of one digit with a space.
    const auto buildDate = juce::String (__DATE__).replace ("  ", " 0");

    const juce::StringArray paragraphs {
        juce::String (productName) + " v" + AboutTexts::version,
        "Build date: " + buildDate,
        juce::String::fromUTF8 (AboutTexts::notice).replace ("{year}", buildDate.getLastCharacters (4)),
        processor.wrapperTypeName + " plug-in for " + processor.osName.substring (0, osNameLength),
    };

    return paragraphs.joinIntoString ("\n\n");
}

void VersionWindowGui::paint (juce::Graphics& g)
{
    const auto bounds = getLocalBounds().toFloat();
    const auto width = bounds.getWidth(), height = bounds.getHeight();

    g.setColour (juce::Colours::black.withAlpha (0.8f));
    g.fillRoundedRectangle (bounds, 0.03f * width);

    g.setColour (juce::Colours::white);
    logo.draw (g, juce::Rectangle (0.3f * width, 0.3f * width).withCentre ({ 0.2f * width, 0.5f * height }));

    // At the design height of 250 the font is 15 high, and at 500 it is 30.
    g.setFont (juce::FontOptions (height * fontHeight / designHeight));
    // The column's width follows the height of the window, as the font does, so the lines break
    // alike at any size of the same shape. The scale of 1 keeps the letters from being squeezed.
    g.drawFittedText (getText(), getLocalBounds().removeFromRight (int (0.8f * height)), juce::Justification::centred,
                      maximumLines, 1.0f);
}

void VersionWindowGui::resized()
{
    const auto width = float (getWidth()), height = float (getHeight());

    linkButton.setSize (int (0.6f * width), int (0.07f * height));
    linkButton.setCentrePosition (int (0.5f * width), int (0.95f * height));
}
