// JUCE applies __uuidof to smart pointers; only MSVC looks through them to the interface.
#pragma once
#include_next <dcomp.h>
namespace juce
{
template <class>
class ComSmartPtr;
}
template <>
inline const GUID& __mingw_uuidof<juce::ComSmartPtr<IDXGISurface>>()
{
    return __uuidof(IDXGISurface);
}
template <>
inline const GUID& __mingw_uuidof<juce::ComSmartPtr<IDXGIDevice>>()
{
    return __uuidof(IDXGIDevice);
}
