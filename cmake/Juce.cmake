# Finds JUCE and compiles its modules once, for the plug-in, the tests and the tools alike.
#
#   v563_juce             every module but juce_audio_processors, and the settings that all of them share
#   v563_juce_processors  juce_audio_processors as a plug-in needs it, without the code that hosts plug-ins

set(V563_JUCE_DIR "" CACHE PATH "A checkout of JUCE 8.0.6; when empty, that tag is fetched")
set(V563_JUCEAIDE "" CACHE FILEPATH "A juceaide that runs on this machine; when empty, JUCE builds one")

if(V563_JUCE_DIR)
    set(juce_SOURCE_DIR ${V563_JUCE_DIR})
else()
    include(FetchContent)
    # There is no such subfolder, so this only downloads. JUCE is added below, the same way for both origins.
    FetchContent_Declare(juce
        GIT_REPOSITORY https://github.com/juce-framework/JUCE.git GIT_TAG 8.0.6 GIT_SHALLOW ON SOURCE_SUBDIR none)
    FetchContent_MakeAvailable(juce)
endif()

if(V563_JUCEAIDE)
    set(JUCE_MODULES_ONLY ON CACHE BOOL "" FORCE)
endif()

add_subdirectory(${juce_SOURCE_DIR} juce EXCLUDE_FROM_ALL SYSTEM)

if(V563_JUCEAIDE)
    add_executable(juce::juceaide IMPORTED GLOBAL)
    set_target_properties(juce::juceaide PROPERTIES IMPORTED_LOCATION ${V563_JUCEAIDE})
    include(${juce_SOURCE_DIR}/extras/Build/CMake/JUCEUtils.cmake)
endif()

# JUCE hands a module's sources to every target that links it. This compiles them into one library instead, and leaves
# the module with only its headers and settings to hand on.
function(v563_add_juce_library target)
    add_library(${target} STATIC EXCLUDE_FROM_ALL)

    foreach(module IN LISTS ARGN)
        get_target_property(sources ${module} INTERFACE_JUCE_MODULE_SOURCES)
        target_sources(${target} PRIVATE ${sources})
        set_target_properties(${module} PROPERTIES INTERFACE_SOURCES "")
        target_link_libraries(${target} PUBLIC ${module})
    endforeach()
endfunction()

v563_add_juce_library(v563_juce
    juce_audio_basics juce_audio_formats juce_core juce_data_structures juce_dsp juce_events juce_graphics
    juce_gui_basics juce_gui_extra)

# The windowing code behaves differently inside a plug-in, so every module has to know that it is in one.
target_link_libraries(v563_juce PUBLIC juce_audio_plugin_client)

target_compile_definitions(v563_juce PUBLIC
    JUCE_STRICT_REFCOUNTEDPOINTER=1
    JUCE_USE_CURL=0
    JUCE_USE_FLAC=0
    JUCE_USE_OGGVORBIS=0
    JUCE_VST3_CAN_REPLACE_VST2=0
    JUCE_WEB_BROWSER=0)
target_compile_definitions(v563_juce PRIVATE
    JUCE_STANDALONE_APPLICATION=0
    $<$<CONFIG:Debug>:JUCE_DISABLE_JUCE_VERSION_PRINTING=1>)

if(V563_SANITIZERS MATCHES undefined)
    # An empty MemoryBlock copies and compares its no bytes through a null pointer.
    target_compile_options(v563_juce PRIVATE -fno-sanitize=nonnull-attribute)
endif()

if(TARGET juce::pkgconfig_JUCE_IMG_LINUX_DEPS)
    # Debian's JUCE decodes pictures with the system's libraries.
    target_link_libraries(v563_juce PUBLIC juce::pkgconfig_JUCE_IMG_LINUX_DEPS)
endif()

v563_add_juce_library(v563_juce_processors juce_audio_processors)
target_link_libraries(v563_juce_processors PUBLIC v563_juce)
