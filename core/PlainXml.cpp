/*
 * Checks in one pass, without building anything, that a text opens with an element made of tags,
 * quoted attributes, text and character references. The rules share one cursor, rest, and cut what
 * they match off its front. Nothing is put back: when a rule fails half way, the failure travels
 * up to isPlainXml().
 */
#include "core/PlainXml.h"

#include <juce_core/juce_core.h>

#include <charconv>

namespace
{
// A state is two elements deep. The rest is room for whatever another version may have stored.
constexpr int maxDepth = 64;

constexpr std::string_view spaces = " \t\r\n";
constexpr std::string_view nameCharacters = "0123456789-._:ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
// Relies on the order of the characters above: digits, hyphen and dot come before the underscore,
// and so cannot start a name.
constexpr auto nameStarts = nameCharacters.substr (nameCharacters.find ('_'));

/** A recursive-descent recogniser. Each rule consumes what it matches, and says whether it did. */
class Recogniser
{
public:
    explicit Recogniser (std::string_view text) : rest (text) {}

    bool document()
    {
        do
            takeAll (spaces);
        while (remark());

        return element (1);
    }

private:
    bool element (int depth)
    {
        if (depth > maxDepth || ! take ("<") || ! name())
            return false;

        for (takeAll (spaces); ! take ("/>"); takeAll (spaces))
        {
            if (take (">"))
                return content (depth) && name() && afterSpaces (">");

            if (! attribute())
                return false;
        }

        return true;
    }

    /** Everything inside an element, up to the name in its end tag. */
    bool content (int depth)
    {
        while (textUpTo ('<'))
        {
            if (take ("</"))
                return true;

            // remark() has to come first: it consumes nothing when it fails, whereas element()
            // takes the opening bracket before it finds out. A document type or a CDATA section
            // matches neither and is refused.
            if (! remark() && ! element (depth + 1))
                return false;
        }

        return false;
    }

    bool attribute()
    {
        if (! name() || ! afterSpaces ("="))
            return false;

        if (afterSpaces ("\""))
            return textUpTo ('"') && take ("\"");

        // The failed try for a double quote has already skipped the spaces.
        return take ("'") && textUpTo ('\'') && take ("'");
    }

    bool textUpTo (char end)
    {
        while (! rest.empty() && rest.front() != end)
        {
            if (! take ("&"))
                rest.remove_prefix (1);
            else if (! reference())
                return false;
        }

        return ! rest.empty();
    }

    bool reference()
    {
        // Tried before the bare hash, which would match too and then find no decimal digit at the
        // x.
        if (take ("#x"))
            return characterCode (16);

        if (take ("#"))
            return characterCode (10);

        return take ("amp;") || take ("lt;") || take ("gt;") || take ("quot;") || take ("apos;");
    }

    bool characterCode (int base)
    {
        constexpr std::ptrdiff_t maxDigits = 8;
        std::uint32_t code = 0;
        // from_chars() leaves code at 0 both without digits and on overflow, so the test for 0
        // refuses either. For 41 in base 16 it gives a code of 65 and 2 digits.
        const auto digits = std::from_chars (rest.data(), rest.data() + rest.size(), code, base).ptr - rest.data();
        rest.remove_prefix (size_t (digits));

        return digits <= maxDigits && code != 0 && code <= 0x10ffff
               && juce::CharacterFunctions::isNonSurrogateCodePoint (juce::juce_wchar (code)) && take (";");
    }

    bool name() { return ! rest.empty() && nameStarts.find (rest.front()) != rest.npos && takeAll (nameCharacters); }

    /** A comment, or a declaration such as the one that a state begins with. */
    bool remark() { return enclosed ("<!--", "-->") || enclosed ("<?", "?>"); }

    bool enclosed (std::string_view open, std::string_view close)
    {
        // The search starts behind the opening, so that the two cannot share characters: a
        // comment's opening followed by a lone closing bracket is not a whole comment.
        const auto end = rest.starts_with (open) ? rest.find (close, open.size()) : rest.npos;

        if (end != rest.npos)
            rest.remove_prefix (end + close.size());

        return end != rest.npos;
    }

    bool afterSpaces (std::string_view expected)
    {
        takeAll (spaces);
        return take (expected);
    }

    bool take (std::string_view expected)
    {
        const auto found = rest.starts_with (expected);
        rest.remove_prefix (found ? expected.size() : 0);
        return found;
    }

    bool takeAll (std::string_view characters)
    {
        const auto length = std::min (rest.find_first_not_of (characters), rest.size());
        rest.remove_prefix (length);
        return length > 0;
    }

    std::string_view rest;
};
} // namespace

bool isPlainXml (std::string_view text)
{
    return Recogniser (text).document();
}
