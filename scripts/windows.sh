# The cross-compiler for Windows, and Wine to run what it builds. Part of lib.sh.

# Raise the number whenever a pinned file, or the way it is built, changes.
export V563_MINGW_ROOT=$cache/mingw-1

# Debian's patches make JUCE depend on Linux libraries, so Windows gets it as released.
windows_juce_dir=$V563_MINGW_ROOT/src/juce

# Debian 12's own MinGW is too old for Direct2D. Of these packages, only the headers and the libraries are used.
fetch_mingw() {
    trixie_apt download mingw-w64-common mingw-w64-ucrt64-dev gcc-mingw-w64-ucrt64 g++-mingw-w64-ucrt64

    local package sum
    while read -r package sum; do
        check_sha256 "$package" "$sum"
        dpkg-deb -x "$package" "$V563_MINGW_ROOT"
    done <<'END'
mingw-w64-common_12.0.0-5_all.deb 97dce5d0d8aff1cade4786ad4ef5078345477a598829afcac2e7f2fbc5399990
mingw-w64-ucrt64-dev_12.0.0-5_all.deb 9d48148746cbec4986ea7923b6ea69cc8e2767c64f1641f8c334021042c4dabd
gcc-mingw-w64-ucrt64_14.2.0-19+27+b1_amd64.deb 7436f2166611b3c9f35dcf69ae88ccac1fd8520576d91be3aabae68bcd561752
g++-mingw-w64-ucrt64_14.2.0-19+27+b1_amd64.deb 2d37d54f3ab90a49201d3c78d5119edfe6c910aa9ca1eff98757034b4d773334
END
}

# unpack_source NAME TARBALL
unpack_source() {
    mkdir -p "$V563_MINGW_ROOT/src/$1"
    tar -xf "$2" -C "$V563_MINGW_ROOT/src/$1" --strip-components=1 --no-same-owner
}

# Debian strips JUCE of its own copies of these libraries.
fetch_library_sources() {
    trixie_apt source --download-only --tar-only zlib libpng1.6 libjpeg-turbo

    local name tarball sum
    while read -r name tarball sum; do
        check_sha256 "$tarball" "$sum"
        unpack_source "$name" "$tarball"
    done <<'END'
zlib zlib_1.3.dfsg+really1.3.1.orig.tar.gz 60dd315c07f616887caa029408308a018ace66e3d142726a97db164b3b8f69fb
libpng libpng1.6_1.6.48.orig.tar.gz b17e99026055727e8cba99160c3a9a7f9af788e9f786daeadded5a42243f1dd0
libjpeg-turbo libjpeg-turbo_2.1.5.orig.tar.gz 254f3642b04e309fee775123133c6464181addc150499561020312ec61c1bf7c
END
}

# cross_build NAME TARGET [CMAKE_OPTION...]: builds one static library in ./NAME.
cross_build() {
    local name=$1 target=$2
    shift 2
    {
        cmake -S "$V563_MINGW_ROOT/src/$name" -B "$name" -G Ninja --toolchain "$root/cmake/mingw/toolchain.cmake" \
            -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr "$@" && cmake --build "$name" --target "$target"
    } >"$name.log" 2>&1 || { cat "$name.log" >&2; die "$name did not build"; }
}

build_libraries() {
    local src=$V563_MINGW_ROOT/src crt=$V563_MINGW_ROOT/usr/x86_64-w64-mingw32ucrt

    cross_build zlib zlibstatic -DZLIB_BUILD_EXAMPLES=OFF
    cp zlib/libzlibstatic.a "$crt/lib/libz.a"
    cp zlib/zconf.h "$src/zlib/zlib.h" "$crt/include/"

    cross_build libpng png_static -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_TOOLS=OFF
    cp libpng/libpng16.a "$crt/lib/libpng.a"
    cp libpng/pnglibconf.h "$src"/libpng/{png,pngconf}.h "$crt/include/"

    cross_build libjpeg-turbo jpeg-static -DWITH_SIMD=OFF -DENABLE_SHARED=OFF -DWITH_TURBOJPEG=OFF
    cp libjpeg-turbo/libjpeg.a "$crt/lib/"
    cp libjpeg-turbo/jconfig.h "$src"/libjpeg-turbo/{jerror,jmorecfg,jpegint,jpeglib}.h "$crt/include/"

    ln -s /usr/src/googletest "$src/googletest"
    cross_build googletest install -DCMAKE_STAGING_PREFIX="$crt"
}

make_toolchain() {
    [ ! -f "$V563_MINGW_ROOT/complete" ] || return 0
    say "Fetching MinGW, and building zlib, libpng, libjpeg and GoogleTest with it"

    rm -rf "$V563_MINGW_ROOT"
    mkdir -p "$V563_MINGW_ROOT/work"
    (
        cd "$V563_MINGW_ROOT/work"
        fetch_mingw
        fetch_library_sources
        build_libraries
    )
    unpack_source juce "$cache/juce_8.0.6+ds.orig.tar.xz"

    # The compiler searches no Linux folder, so the one header-only library is brought to it.
    ln -s /usr/include/xsimd "$V563_MINGW_ROOT/usr/x86_64-w64-mingw32ucrt/include/xsimd"

    rm -rf "$V563_MINGW_ROOT/work"
    touch "$V563_MINGW_ROOT/complete"
}

# use_wine PREFIX: from here on, Wine runs in this Windows installation, which is made if need be.
use_wine() {
    # No offers to install .NET or a browser, no menu entries on the desktop, and no debugger that waits after a crash.
    export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe,winedbg.exe=d'
    [ ! -f "$WINEPREFIX/system.reg" ] || return 0

    say "Setting up Wine"
    without_display wine wineboot --init >/dev/null 2>&1 || die "Wine did not start"

    # Wine links the user's folders to the real ones. Nothing that runs here has any business there.
    find "$WINEPREFIX/drive_c/users" -type l -delete -exec mkdir {} \;
    wineserver --wait
}

set_up_windows() {
    install_packages clang-19 lld-19 llvm-19 wine wine64 googletest
    (
        flock 9
        make_toolchain
    ) 9>"$cache/lock-windows"

    # The build runs a Windows program, to write the bundle's manifest.
    use_wine "$cache/wine"
}
