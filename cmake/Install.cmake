# `cmake --install` puts the bundles where hosts look for them, and the user guides where the plug-in does. The prefix
# is the system drive on Windows, and the home folder elsewhere.

if(WIN32)
    set(prefix "C:/")
    set(VST3_folder "Program Files/Common Files/VST3")
    set(AAX_folder "Program Files/Common Files/Avid/Audio/Plug-Ins")
    set(documents_folder "Users/Public/Documents")
else()
    set(prefix $ENV{HOME})
    set(VST3_folder ".vst3")
    set(documents_folder "Documents")
endif()

if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
    set_property(CACHE CMAKE_INSTALL_PREFIX PROPERTY VALUE ${prefix})
endif()

set(V563_DOCUMENTS_DIR ${documents_folder} CACHE STRING "The documents folder, absolute or under the prefix")

foreach(format IN ITEMS VST3 AAX)
    if(TARGET V563_${format})
        get_target_property(bundle V563_${format} JUCE_PLUGIN_ARTEFACT_FILE)
        install(DIRECTORY ${bundle} DESTINATION ${${format}_folder})
    endif()
endforeach()

install(DIRECTORY resources/guides/ DESTINATION "${V563_DOCUMENTS_DIR}/Brenvik Quenmor/V563 ZEL Tape/User Guides"
    FILES_MATCHING PATTERN *.pdf)
