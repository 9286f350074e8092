option(V563_WARNINGS_AS_ERRORS "Fail on a warning in the project's own code" OFF)
option(V563_FATAL_ASSERTIONS "Abort on a failed JUCE assertion, with or without a debugger" OFF)
set(V563_SANITIZERS "" CACHE STRING "The value of -fsanitize, such as address,undefined")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_C_VISIBILITY_PRESET hidden)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

# A user's machine need not have Microsoft's runtime installed.
set(CMAKE_MSVC_RUNTIME_LIBRARY "MultiThreaded$<$<CONFIG:Debug>:Debug>")

if(MSVC)
    add_compile_options(/utf-8 /bigobj)
else()
    add_compile_options(-ffunction-sections -fdata-sections)
    add_link_options($<$<NOT:$<PLATFORM_ID:Darwin>>:LINKER:--gc-sections>)
endif()

if(V563_SANITIZERS)
    add_compile_options(-fsanitize=${V563_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${V563_SANITIZERS})
endif()

if(V563_FATAL_ASSERTIONS)
    add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-include${CMAKE_CURRENT_LIST_DIR}/FatalAssertions.h>)
endif()

# Marks a target as our own code: includes are written from the root, and the warnings are strict.
function(v563_own_code target)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    set_target_properties(${target} PROPERTIES COMPILE_WARNING_AS_ERROR ${V563_WARNINGS_AS_ERRORS})

    if(MSVC)
        target_compile_options(${target} PRIVATE /W4)
    else()
        target_compile_options(${target} PRIVATE
            -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion -Woverloaded-virtual)
    endif()
endfunction()
