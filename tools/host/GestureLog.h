#pragma once

#include "tools/host/Bundle.h"

#include <iostream>

/** Prints each move that the user makes in the editor, as a DAW would record it: "Input: 3.50". */
class GestureLog final : private juce::AudioProcessorListener
{
public:
    explicit GestureLog (juce::AudioProcessor& pluginToWatch) : plugin (pluginToWatch) { plugin.addListener (this); }
    ~GestureLog() override { plugin.removeListener (this); }

private:
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override
    {
        const auto& parameter = *plugin.getParameters()[index];
        std::cout << getName (parameter) << ": " << parameter.getCurrentValueAsText() << std::endl;
    }

    void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override {}
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

    juce::AudioProcessor& plugin;
};
