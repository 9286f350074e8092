# Cross-compiles for 64-bit Windows with clang and lld, against MinGW-w64's headers, the UCRT and libstdc++.
# V563_MINGW_ROOT is the folder that scripts/windows.sh unpacks these into.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(CMAKE_CROSSCOMPILING_EMULATOR wine)

set(V563_MINGW_ROOT "$ENV{V563_MINGW_ROOT}")
if(NOT IS_DIRECTORY "${V563_MINGW_ROOT}")
    message(FATAL_ERROR "V563_MINGW_ROOT names no folder in the environment. Build with `scripts/build windows`.")
endif()

set(mingw_crt "${V563_MINGW_ROOT}/usr/x86_64-w64-mingw32ucrt")
set(mingw_gcc "${V563_MINGW_ROOT}/usr/lib/gcc/x86_64-w64-mingw32ucrt/14")

set(CMAKE_C_COMPILER clang-19)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_C_COMPILER_TARGET x86_64-w64-mingw32)
set(CMAKE_CXX_COMPILER_TARGET x86_64-w64-mingw32)
set(CMAKE_RC_COMPILER llvm-windres-19)
set(CMAKE_RC_FLAGS_INIT "--target=pe-x86-64 -I${mingw_crt}/include")

# The target is named again for libpng, which runs the preprocessor by hand with these flags alone.
set(CMAKE_C_FLAGS_INIT
    "--target=${CMAKE_C_COMPILER_TARGET} --sysroot=${mingw_crt} -nostdlibinc -idirafter ${mingw_crt}/include \
-ffunction-sections -fdata-sections")

# This libstdc++ was compiled by GCC, whose thread-local storage on Windows is the emulated kind.
set(CMAKE_CXX_FLAGS_INIT "${CMAKE_C_FLAGS_INIT} -femulated-tls \
-isystem ${mingw_gcc}/include/c++ -isystem ${mingw_gcc}/include/c++/x86_64-w64-mingw32ucrt")

# Linked statically, the plug-in needs no DLL that Windows does not bring.
foreach(kind EXE SHARED MODULE)
    set(CMAKE_${kind}_LINKER_FLAGS_INIT
        "-fuse-ld=lld-19 -static -pthread -B${mingw_gcc} -L${mingw_gcc} -L${mingw_crt}/lib -Wl,--gc-sections")
    set(CMAKE_${kind}_LINKER_FLAGS_RELEASE_INIT "-s")
endforeach()

set(CMAKE_FIND_ROOT_PATH "${mingw_crt}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
