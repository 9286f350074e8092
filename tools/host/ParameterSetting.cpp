/*
 * Checks a setting against the core's parameter list before a plug-in is loaded, and later writes
 * the normalised value to the loaded plug-in's parameter of that name.
 */
#include "tools/host/ParameterSetting.h"

#include "core/Parameters.h"
#include "tools/host/Bundle.h"
#include "tools/host/HostError.h"

#include <algorithm>
#include <sstream>

namespace
{
Param findByName (const juce::String& name)
{
    const auto found = std::ranges::find_if (allParams, [&] (Param param) { return name == nameOf (param); });

    if (found == allParams.end())
        throw HostError ("there is no parameter named " + name.quoted());

    return *found;
}

/** Nothing unless the whole text is a finite number. */
std::optional<float> parseNumber (const juce::String& text)
{
    std::istringstream stream (text.toStdString());
    float number = 0;
    // Reading must stop at the very end of the text: "3 dB" leaves characters over and is refused,
    // and an empty text yields no number.
    return stream >> number && stream.eof() ? std::optional (number) : std::nullopt;
}
} // namespace

ParameterSetting ParameterSetting::parse (const juce::String& text)
{
    if (! text.containsChar ('='))
        throw HostError ("--set takes NAME=VALUE, not " + text.quoted());

    const auto name = text.upToFirstOccurrenceOf ("=", false, false).trim();
    const auto valueText = text.fromFirstOccurrenceOf ("=", false, false).trim();
    const auto range = rangeOf (findByName (name));
    const auto value = parseNumber (valueText);

    // Half-way between two positions of a switch, there is no telling which was meant.
    const bool isStepped = range.interval >= 1;

    if (! value.has_value() || *value < range.start || *value > range.end
        || (isStepped && *value != std::round (*value)))
        throw HostError (name + " takes a " + (isStepped ? "whole " : "") + "number from " + juce::String (range.start)
                         + " to " + juce::String (range.end) + ", not " + valueText.quoted());

    // In a range from -10 to 10 without skew, 5 becomes 0.75.
    return { name, range.convertTo0to1 (*value) };
}

void ParameterSetting::applyTo (juce::AudioProcessor& plugin) const
{
    // The lookup goes through the plug-in's own list, so a bundle that lacks a name known to the
    // core still ends in a HostError.
    findParameter (plugin, name).setValue (normalisedValue);
}
