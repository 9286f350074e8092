/*
 * Builds and splits the binary form of a state: four magic bytes, the text's length as a 32-bit
 * little-endian integer, the XML and a zero byte.
 */
#pragma once

#include <juce_core/juce_core.h>

// The stored form of a state, made and taken apart without any of the plug-in's own code.

inline juce::MemoryBlock stateBytes (std::string_view xml)
{
    juce::MemoryOutputStream stream;
    stream << "VC2!";
    stream.writeInt (int (xml.size()));
    stream.write (xml.data(), xml.size());
    stream.writeByte (0);
    return stream.getMemoryBlock();
}

inline juce::MemoryBlock stateWith (const std::string& children)
{
    return stateBytes ("<V563>" + children + "</V563>");
}

// Nothing is escaped, so a caller passes text such as &amp; already in its XML form.
inline std::string child (const std::string& tag, const std::string& id, const std::string& value)
{
    return "<" + tag + " id=\"" + id + "\" value=\"" + value + "\"/>";
}

inline std::string xmlOf (const juce::MemoryBlock& state)
{
    constexpr size_t header = 8, terminator = 1;

    // Fewer than 9 bytes cannot hold header and terminator, and the range below would run
    // backwards.
    if (state.getSize() < header + terminator)
        return {};

    return { state.begin() + header, state.end() - terminator };
}

inline juce::MemoryBlock bytesOf (const juce::File& file)
{
    juce::MemoryBlock bytes;
    file.loadFileAsData (bytes);
    return bytes;
}
