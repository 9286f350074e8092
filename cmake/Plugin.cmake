# The deliverables: JUCE's format wrappers around v563_plugin.

juce_add_plugin(V563
    PRODUCT_NAME "V563 ZEL Tape"
    COMPANY_NAME "Brenvik Quenmor"
    BUNDLE_ID com.BrenvikQuenmor.V563ZELTape
    PLUGIN_MANUFACTURER_CODE Brqm
    PLUGIN_CODE Rivu
    FORMATS VST3
    VST3_CATEGORIES Fx Delay Distortion Dynamics Mastering)

target_sources(V563 PRIVATE core/PluginEntry.cpp)
target_link_libraries(V563 PUBLIC v563_plugin)
v563_own_code(V563)
