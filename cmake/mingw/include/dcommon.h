// MinGW does not declare these values as flags that can be combined.
#pragma once
#include_next <dcommon.h>
constexpr DWRITE_GLYPH_IMAGE_FORMATS operator| (DWRITE_GLYPH_IMAGE_FORMATS a, DWRITE_GLYPH_IMAGE_FORMATS b)
{
    return DWRITE_GLYPH_IMAGE_FORMATS (int (a) | int (b));
}
