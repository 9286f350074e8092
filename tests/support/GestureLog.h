#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** What a host hears of a parameter: "(" as a gesture begins, "v" for each value, ")" as it ends. */
class GestureLog final : private juce::AudioProcessorParameter::Listener
{
public:
    explicit GestureLog (juce::AudioProcessorParameter& watched) : parameter (watched) { parameter.addListener (this); }
    ~GestureLog() override { parameter.removeListener (this); }

    std::string take() { return std::exchange (events, {}); }

private:
    void parameterValueChanged (int, float) override { events += 'v'; }
    void parameterGestureChanged (int, bool isStarting) override { events += isStarting ? '(' : ')'; }

    juce::AudioProcessorParameter& parameter;
    std::string events;
};
