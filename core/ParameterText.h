#pragma once

#include <juce_core/juce_core.h>

/** How a parameter's plain value is shown and typed. Every text that is shown parses back, ignoring case. */
struct ParameterText
{
    juce::String (*show) (float value);
    float (*parse) (const juce::String& text);

    static const ParameterText empty, onOff, tape, formula, tapeSpeed, mode, speed;
    static const ParameterText plain, oneDecimal, twoDecimals, decibels, frequency, hiss;
};
