/*
 * Turns a state tree into bytes and back. Reading narrows the bytes down to the text behind the
 * header, and that text has to pass as plain XML and as valid UTF-8 before the parser sees it. The
 * root's tag is checked last, and each failed step ends in nullptr.
 */
#include "core/BinaryState.h"

#include "core/Identifiers.h"
#include "core/PlainXml.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace
{
constexpr std::string_view magic = "VC2!";
constexpr size_t headerSize = magic.size() + sizeof (std::int32_t);

/** Empty if the header is wrong. A length beyond the bytes present is cut to them. */
std::string_view textOf (std::string_view bytes)
{
    if (bytes.size() <= headerSize || ! bytes.starts_with (magic))
        return {};

    // A negative length becomes 0 first, because as a size_t it would be huge and let all the
    // bytes through.
    const auto length = std::int32_t (juce::ByteOrder::littleEndianInt (bytes.data() + magic.size()));
    const auto text = bytes.substr (headerSize, size_t (std::max (length, 0)));
    return text.substr (0, text.find ('\0'));
}
} // namespace

juce::MemoryBlock writeBinaryState (const juce::XmlElement& state)
{
    juce::MemoryBlock block;
    juce::AudioProcessor::copyXmlToBinary (state, block);
    return block;
}

std::unique_ptr<juce::XmlElement> readBinaryState (const void* data, size_t size)
{
    const auto text = textOf ({ static_cast<const char*> (data), size });

    if (! isPlainXml (text) || ! juce::CharPointer_UTF8::isValidString (text.data(), int (text.size())))
        return nullptr;

    auto state = juce::parseXML (juce::String::fromUTF8 (text.data(), int (text.size())));

    if (state == nullptr || ! state->getTagName().equalsIgnoreCase (StateTag::root))
        return nullptr;

    return state;
}
