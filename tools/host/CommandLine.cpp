/*
 * Sorts the arguments in one pass into options, which take the next argument as their value, and
 * paths, whose number decides the mode: one for the bundle alone, three for bundle, input and
 * output.
 */
#include "tools/host/CommandLine.h"

#include "tools/host/HostError.h"

namespace
{
constexpr auto usage = "usage: scripts/run [IN.wav OUT.wav] [--set \"NAME=VALUE\"]... [--block N]";
constexpr int largestBlockSize = 65536;

int parseBlockSize (const juce::String& text)
{
    // As a double, a long run of digits stays large and fails the range check, where an int could
    // wrap: 4294967808 would become 512.
    const auto size = text.getDoubleValue();

    if (! text.containsOnly ("0123456789") || size < 1 || size > largestBlockSize)
        throw HostError ("--block takes a whole number from 1 to " + juce::String (largestBlockSize) + ", not "
                         + text.quoted());

    return (int) size;
}
} // namespace

CommandLine CommandLine::parse (const juce::StringArray& arguments)
{
    CommandLine result;
    std::vector<juce::File> paths;

    for (int i = 0; i < arguments.size(); ++i)
    {
        const auto& argument = arguments[i];
        // An option in last place has no value, so it falls through to the dash test and ends in
        // the usage message.
        const bool isFollowedByValue = i + 1 < arguments.size();

        if (argument == "--set" && isFollowedByValue)
            result.settings.push_back (ParameterSetting::parse (arguments[++i]));
        else if (argument == "--block" && isFollowedByValue)
            result.blockSize = parseBlockSize (arguments[++i]);
        else if (argument.startsWithChar ('-'))
            throw HostError (usage);
        else
            paths.push_back (juce::File::getCurrentWorkingDirectory().getChildFile (argument));
    }

    if (paths.size() == 3)
        result.files = Files { paths[1], paths[2] };
    else if (paths.size() != 1)
        throw HostError (usage);

    result.bundle = paths.front();
    return result;
}
