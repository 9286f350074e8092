#pragma once

#include <juce_core/juce_core.h>

#include <stdexcept>

/** Something that the user can put right. The message is one line, to be shown as it is. */
struct HostError : std::runtime_error
{
    explicit HostError (const juce::String& message) : std::runtime_error (message.toStdString()) {}
};
