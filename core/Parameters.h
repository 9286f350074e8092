#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <optional>

/** The host parameters, in the order in which the host sees them. */
enum class Param
{
    infoDump,
    bypass,
    polarity,
    widener,
    delayOn,
    delaySpeed,
    delayFeedback,
    delayOffset,
    delayBlend,
    delayLowPass,
    delayHighPass,
    input,
    output,
    hiss,
    hissDim,
    shelfPosition,
    lowShelfOn,
    lowShelfGain,
    highShelfOn,
    highShelfGain,
    ips,
    formula,
    tape,
    loFiOn,
    loFiRange,
    lowBiasOn,
    lowBias,
    highBiasOn,
    highBias,
    modulationOn,
    modulationMode,
    wow,
    flutter,
    flange
};

inline constexpr size_t numParams = size_t (Param::flange) + 1;

inline constexpr auto allParams = []
{
    std::array<Param, numParams> params {};

    for (size_t i = 0; i < numParams; ++i)
        params[i] = Param (i);

    return params;
}();

/** The identifier by which hosts, saved states and the editor's controls know a parameter. */
const char* idOf (Param);

/** The name that a host shows. */
const char* nameOf (Param);

/** The plain values that a parameter can take. Those of a switch are 0 and 1. */
juce::NormalisableRange<float> rangeOf (Param);

/** Safe on the audio thread. */
std::optional<Param> findParam (juce::StringRef id);

/** The plain value that a new instance starts with, before it loads the Default preset. */
float defaultValueOf (Param);

/** The plain value that the sound takes while the control is suspended; nothing if it cannot be suspended. */
std::optional<float> neutralValueOf (Param);

juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();
