#pragma once

#include "gui/controls/Filmstrip.h"

#include <juce_gui_basics/juce_gui_basics.h>

class PluginProcessor;

/** The About window. It has no close button: the editor hides it at a click anywhere but on the link. */
class VersionWindowGui final : public juce::Component
{
public:
    explicit VersionWindowGui (const PluginProcessor&);

    juce::String getText() const;
    bool isLink (const juce::Component* component) const { return component == &linkButton; }

    void paint (juce::Graphics&) override;
    void resized() override;

    /** Whether the window is wanted. The editor shows or hides it at its next tick. */
    bool shown = false;

private:
    const PluginProcessor& processor;
    juce::HyperlinkButton linkButton;
    Filmstrip logo { Picture::logo };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VersionWindowGui)
};
