// Force-included into every C and C++ file of a MinGW build.
#pragma once

// MinGW defaults to the first Windows 10 release, which hides the newer Direct2D interfaces.
#define NTDDI_VERSION 0x0A000005

#ifdef __cplusplus
#include <cstring>
#endif

// JUCE's platform header refuses MinGW, and detects 64-bit Windows only for MSVC.
#ifdef JUCE_GLOBAL_MODULE_SETTINGS_INCLUDED
#define JUCE_64BIT 1
#pragma push_macro("__MINGW32__")
#undef __MINGW32__
#include <juce_core/system/juce_TargetPlatform.h>
#pragma pop_macro("__MINGW32__")
#endif
