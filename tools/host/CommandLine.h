#pragma once

#include "tools/host/ParameterSetting.h"

#include <optional>
#include <vector>

/** BUNDLE [IN.wav OUT.wav] [--set "NAME=VALUE"]... [--block N] */
struct CommandLine
{
    struct Files
    {
        juce::File input, output;
    };

    /** Throws a HostError for anything that it cannot make sense of. */
    static CommandLine parse (const juce::StringArray& arguments);

    juce::File bundle;
    std::optional<Files> files;
    std::vector<ParameterSetting> settings;
    int blockSize = 512;
};
