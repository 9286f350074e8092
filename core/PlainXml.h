#pragma once

#include <string_view>

/** True if the text starts with well-formed XML that is as plain and as shallow as a state could be.

    JUCE's parser trusts its input: it recurses without limit, expands the entities of a document type, and reads past
    the end of a broken character reference. Only a text that passes here may be given to it.
*/
bool isPlainXml (std::string_view text);
