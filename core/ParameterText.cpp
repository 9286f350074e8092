/*
 * Pairs a function that shows a parameter's value as text with one that reads such text back.
 * Switches and selectors get their pair from a table of names, the other parameters from a number
 * format with a parser. The pairs are constant-initialised, so code that runs during static
 * initialisation can already use them.
 */
#include "core/ParameterText.h"

#include <array>

namespace
{
float parseNumber (const juce::String& text)
{
    // Text without a number reads as 0, and a NaN is made 0 as well.
    const auto number = text.getFloatValue();
    return std::isnan (number) ? 0.0f : number;
}

float parseFrequency (const juce::String& text)
{
    const auto trimmed = text.trim();
    // Both "1.5k" and "1.5 kHz" give 1500, so what showFrequency() writes can be read back;
    // without such an ending the number counts as hertz.
    const auto inKilohertz = trimmed.endsWithIgnoreCase ("k") || trimmed.endsWithIgnoreCase ("kHz");
    return parseNumber (text) * (inKilohertz ? 1000.0f : 1.0f);
}

juce::String showFrequency (float hertz)
{
    return hertz < 1000.0f ? juce::String (hertz, 1) + " Hz" : juce::String (hertz / 1000.0f, 1) + " kHz";
}

juce::String showDecibels (float decibels)
{
    // Cut towards zero to three decimals, then shown with two: -6.0206 becomes -6.02.
    return { std::trunc (decibels * 1000.0f) / 1000.0f, 2 };
}

juce::String showHiss (float percent)
{
    // "OFF" holds no number, so parseNumber() reads it back as 0.
    return percent < 1.0f ? "OFF" : juce::String (percent) + "%";
}

template <int places>
juce::String showDecimals (float value)
{
    return { value, places };
}

// The table is a template argument, so each one gets plain functions of its own that need no
// captured data.
template <const auto& names>
juce::String showPosition (float value)
{
    // Rounded and then held inside the table: with two names, 1.7 rounds to 2 and shows the last
    // one.
    return names[size_t (juce::jlimit (0, int (names.size()) - 1, juce::roundToInt (value)))];
}

// The names come first, because some of them are numbers too: "15" is the first speed, not the value 15.
template <const auto& names>
float parsePosition (const juce::String& text)
{
    for (size_t position = 0; position < names.size(); ++position)
        if (text.trim().equalsIgnoreCase (names[position]))
            return float (position);

    return parseNumber (text);
}

template <const auto& names>
constexpr ParameterText positions { showPosition<names>, parsePosition<names> };

constexpr std::array noNames { "", "" };
// A name's place in its table is the parameter's value, so the order matters: "ON" reads as 1 here
// but as 0 in the tape's table.
constexpr std::array onOffNames { "OFF", "ON" };
constexpr std::array tapeNames { "ON", "THRU" };
constexpr std::array formulaNames { "456", "900" };
constexpr std::array tapeSpeedNames { "15", "30" };
constexpr std::array modeNames { "Fast", "Slow" };
constexpr std::array speedNames { "7.5 Ips", "15 Ips", "30 Ips" };
} // namespace

constinit const ParameterText ParameterText::empty = positions<noNames>;
constinit const ParameterText ParameterText::onOff = positions<onOffNames>;
constinit const ParameterText ParameterText::tape = positions<tapeNames>;
constinit const ParameterText ParameterText::formula = positions<formulaNames>;
constinit const ParameterText ParameterText::tapeSpeed = positions<tapeSpeedNames>;
constinit const ParameterText ParameterText::mode = positions<modeNames>;
constinit const ParameterText ParameterText::speed = positions<speedNames>;

constinit const ParameterText ParameterText::plain { showDecimals<0>, parseNumber };
constinit const ParameterText ParameterText::oneDecimal { showDecimals<1>, parseNumber };
constinit const ParameterText ParameterText::twoDecimals { showDecimals<2>, parseNumber };
constinit const ParameterText ParameterText::decibels { showDecibels, parseNumber };
constinit const ParameterText ParameterText::frequency { showFrequency, parseFrequency };
constinit const ParameterText ParameterText::hiss { showHiss, parseNumber };
