# What JUCE needs to build with MinGW, which it does not support. The windows preset has this read before the project.

# The headers in this folder fill the gaps between MinGW's and Microsoft's.
include_directories(SYSTEM ${CMAKE_CURRENT_LIST_DIR}/include)
add_compile_options($<$<COMPILE_LANGUAGE:C,CXX>:-include${CMAKE_CURRENT_LIST_DIR}/include/mingw_compat.h>)

# The two sets of headers overlap in places, to no effect.
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-macro-redefined> $<$<COMPILE_LANGUAGE:CXX>:-Wno-cpp>)

add_compile_definitions(
    JUCE_DONT_AUTOLINK_TO_WIN32_LIBRARIES=1
    JUCE_INCLUDE_JPEGLIB_CODE=0
    JUCE_INCLUDE_PNGLIB_CODE=0
    JUCE_INCLUDE_ZLIB_CODE=0
    JUCE_USE_WINDOWS_MEDIA_FORMAT=0)

# Direct2D draws nothing under Wine, and what cannot be tested is not shipped.
add_compile_definitions(V563_SOFTWARE_RENDERER=1)

set(libraries png jpeg z comctl32 d2d1 d3d11 dbghelp dcomp dwmapi dwrite dxgi dxguid imm32 ksuser rpcrt4 sapi shcore
    shlwapi uxtheme version wininet winmm ws2_32)
list(JOIN libraries " -l" libraries)
string(PREPEND CMAKE_CXX_STANDARD_LIBRARIES "-l${libraries} ")

# The program that writes the bundle's manifest starts at wmain.
cmake_language(DEFER CALL target_link_options juce_vst3_helper PRIVATE -municode)
