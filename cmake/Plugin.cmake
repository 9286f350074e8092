# The deliverables: JUCE's format wrappers around v563_plugin.

set(V563_AAX_SDK_DIR ${juce_SOURCE_DIR}/modules/juce_audio_plugin_client/AAX/SDK CACHE PATH
    "The AAX SDK. A checkout of JUCE brings one; Debian's JUCE does not")

set(formats VST3)

if(EXISTS ${V563_AAX_SDK_DIR}/Interfaces AND MSVC)
    juce_set_aax_sdk_path(${V563_AAX_SDK_DIR})
    list(APPEND formats AAX)
else()
    message(STATUS "AAX is left out: it takes the AAX SDK (V563_AAX_SDK_DIR) and Microsoft's compiler")
endif()

# Projects find the plug-in again by its two codes, so they must never change.
juce_add_plugin(V563
    PRODUCT_NAME "V563 ZEL Tape"
    COMPANY_NAME "Brenvik Quenmor"
    BUNDLE_ID com.BrenvikQuenmor.V563ZELTape
    PLUGIN_MANUFACTURER_CODE Brqm
    PLUGIN_CODE Rivu
    FORMATS ${formats}
    VST3_CATEGORIES Fx Delay Distortion Dynamics Mastering
    AAX_IDENTIFIER com.BrenvikQuenmor.V563ZELTape
    AAX_CATEGORY Delay Dynamics Harmonic)

target_sources(V563 PRIVATE core/PluginEntry.cpp)
target_link_libraries(V563 PUBLIC v563_plugin)
v563_own_code(V563)
