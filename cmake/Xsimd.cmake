# v563_xsimd: the header-only library of vector functions. Its CMake package in Debian would drag in xtl, of which
# nothing is used here.

find_path(V563_XSIMD_DIR xsimd/xsimd.hpp DOC "The folder that holds xsimd's headers; when not found, they are fetched")

if(NOT V563_XSIMD_DIR)
    include(FetchContent)
    FetchContent_Declare(xsimd
        GIT_REPOSITORY https://github.com/xtensor-stack/xsimd.git GIT_TAG 8.1.0 GIT_SHALLOW ON SOURCE_SUBDIR none)
    FetchContent_MakeAvailable(xsimd)
    set(V563_XSIMD_DIR ${xsimd_SOURCE_DIR}/include)
endif()

add_library(v563_xsimd INTERFACE)
target_include_directories(v563_xsimd SYSTEM INTERFACE ${V563_XSIMD_DIR})
