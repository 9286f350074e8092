# Shared by the project's scripts: where things are, and how they get there. Source it from bash.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Downloads, and tools built from them. They outlive a checkout, so that a second one starts quickly.
cache=${XDG_CACHE_HOME:-$HOME/.cache}/v563-zel-tape

juce_dir=$cache/juce-8.0.6
juceaide=$cache/juceaide-8.0.6
vst3sdk_dir=$cache/vst3sdk-3.7.10.14
validator=$cache/validator-3.7.10.14
windows_validator=$cache/validator-3.7.10.14.exe

# With paths relative to the checkout, two checkouts share their compiled objects.
export CCACHE_DIR=${CCACHE_DIR:-$cache/ccache} CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=1

# JUCE takes an unset or empty DISPLAY for :0, which may be somebody's desktop or another test's screen. The plug-in
# opens it as soon as it is loaded, and whatever loaded it ends when that server does. A name without a colon is no
# display at all, and reaches no server.
no_display=none
export DISPLAY=${DISPLAY:-$no_display}

. "$root/scripts/windows.sh"

say() { printf '== %s\n' "$*" >&2; }
die() { printf 'error: %s\n' "$*" >&2; exit 1; }

# without_display COMMAND...: runs it where it finds no display, whatever the caller has.
without_display() { DISPLAY=$no_display "$@"; }

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# install_packages NAME...: installs those of the Debian packages that are missing.
install_packages() {
    local name missing=()
    for name in "$@"; do
        dpkg-query -W -f '${Status}' "$name" 2>/dev/null | grep -q 'ok installed' || missing+=("$name")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    say "Installing ${missing[*]}"
    local apt=(apt-get -qq -o DPkg::Lock::Timeout=600 -o Acquire::Retries=3)
    as_root "${apt[@]}" update >&2 || say "Could not refresh the package lists; trying with the old ones"
    as_root env DEBIAN_FRONTEND=noninteractive "${apt[@]}" install -y --no-install-recommends "${missing[@]}" >/dev/null
}

# trixie_apt ARGUMENT...: apt-get on Debian 13, from this machine's own mirror. Its state is private, so the system's
# apt never learns of the newer release.
trixie_apt() {
    local state=$cache/trixie
    local apt=(apt-get -qq -o Acquire::Retries=3 -o APT::Sandbox::User="$(id -un)"
        -o Dir::Etc::sourcelist="$state/sources.list" -o Dir::Etc::sourceparts=-
        -o Dir::State::lists="$state/lists" -o Dir::Cache="$state/cache")

    if [ -z "${trixie_is_current:-}" ]; then
        local mirror options='[signed-by=/usr/share/keyrings/debian-archive-keyring.gpg]'
        mirror=$(debian_mirror)
        mkdir -p "$state/lists/partial" "$state/cache/archives/partial"
        printf '%s %s %s trixie main\n' deb "$options" "$mirror" deb-src "$options" "$mirror" >"$state/sources.list"
        "${apt[@]}" update >&2
        trixie_is_current=yes
    fi

    "${apt[@]}" "$@" >&2
}

# The address from which this machine gets its own release of Debian.
debian_mirror() {
    local release mirror
    release=$(. /etc/os-release && echo "$VERSION_CODENAME")
    mirror=$(apt-get indextargets --no-release-info --format '$(RELEASE) $(COMPONENT) $(REPO_URI)' |
        awk -v release="$release" '($1 == release || $1 ~ /stable$/) && $2 == "main" && !found++ { print $3 }')
    [ -n "$mirror" ] || die "found no Debian mirror in this machine's apt sources"
    echo "$mirror"
}

# check_sha256 FILE SUM
check_sha256() {
    echo "$2  $1" | sha256sum --check --status || die "$1 is missing, or is not the file that this project pins"
}

# Debian 12 has JUCE 7, so JUCE 8 comes from the source package of Debian 13.
fetch_juce() {
    [ ! -d "$juce_dir" ] || return 0
    say "Fetching JUCE 8.0.6"

    local work
    work=$(mktemp -d "$cache/download.XXXXXX")
    (cd "$work" && trixie_apt source --download-only juce)
    check_sha256 "$work/juce_8.0.6+ds.orig.tar.xz" 4126ec8066866a1ccbc9cdd2beac712fd51e55ac7f24d8fdc45077b187a358ef
    dpkg-source --no-check -q -x "$work"/juce_*.dsc "$work/juce" >&2

    # The Windows build unpacks the same tarball without Debian's patches.
    mv "$work/juce_8.0.6+ds.orig.tar.xz" "$cache/"
    mv "$work/juce" "$juce_dir"
    rm -rf "$work"
}

# JUCE's build helper takes a minute to compile. One copy serves every build folder, and the cross-build too.
build_juceaide() {
    [ ! -x "$juceaide" ] || return 0
    say "Building juceaide"

    local work
    work=$(mktemp -d "$cache/juceaide.XXXXXX")
    cmake -S "$juce_dir" -B "$work" -G Ninja >"$work/log" 2>&1 || { cat "$work/log" >&2; die "juceaide did not build"; }
    mv "$(find "$work" -type f -name juceaide -perm -u+x -print -quit)" "$juceaide"
    rm -rf "$work"
}

# Steinberg's VST3 validator comes with the SDK's own sources, which Debian 13 has.
fetch_vst3sdk() {
    [ ! -d "$vst3sdk_dir" ] || return 0
    say "Fetching the VST3 SDK 3.7.10.14"

    local work tarball sum
    work=$(mktemp -d "$cache/download.XXXXXX")
    (cd "$work" && trixie_apt source --download-only vst3sdk)
    while read -r tarball sum; do
        check_sha256 "$work/vst3sdk_3.7.10.14+~4.13.3.$tarball" "$sum"
    done <<'END'
orig.tar.gz 0c9fa7b578f8549d6ce6efeb427e9c7df8ca0e018bea13a523b78bb167663b81
orig-base.tar.gz b9eb5c1e57ca2ef6b2560dd0e13822dd5a51e437b8f5a6c421b099d621d2bffb
orig-cmake.tar.gz f4699e910a67e585d7d177b2a48f6aa43706b3f073c8e454615f094484374349
orig-pluginterfaces.tar.gz fd426c6b26ef93fdfdc8aef7e9b836c1bf43f25b8a1ef4c0642a41fb9250ab8a
orig-public-sdk.tar.gz ca1f70406b36f0763c799085c67deed5befc69514cc2b9cacb804512e95db335
orig-vstgui4.tar.gz 5a7673c7b22a66086a6749a0c7ff447fcfc4a10d2c2013d58ff1320be4e8456f
END
    dpkg-source --no-check -q -x "$work"/vst3sdk_*.dsc "$work/vst3sdk" >&2

    # The SDK's build looks for the folder under the name that it has upstream.
    ln -s public-sdk "$work/vst3sdk/public.sdk"
    mv "$work/vst3sdk" "$vst3sdk_dir"
    rm -rf "$work"
}

# build_validator FILE [CMAKE_OPTION...]: builds the validator, for Linux unless the options say otherwise.
build_validator() {
    local file=$1
    shift
    [ ! -x "$file" ] || return 0
    say "Building ${file##*/}, the VST3 validator"

    local work
    work=$(mktemp -d "$cache/validator.XXXXXX")
    {
        cmake -S "$vst3sdk_dir" -B "$work" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSMTG_ENABLE_VSTGUI_SUPPORT=OFF \
            -DSMTG_ENABLE_VST3_PLUGIN_EXAMPLES=OFF -DSMTG_ENABLE_VST3_HOSTING_EXAMPLES=OFF \
            -DSMTG_CREATE_PLUGIN_LINK=OFF -DSMTG_RUN_VST_VALIDATOR=OFF "$@" && cmake --build "$work" --target validator
    } >"$work/log" 2>&1 || { cat "$work/log" >&2; die "the validator did not build"; }
    mv "$(find "$work/bin" -type f -name 'validator*' -print -quit)" "$file"
    rm -rf "$work"
}

# set_up_validator [windows]: the validator for Linux, or the one for Windows that runs under Wine.
set_up_validator() {
    install_packages g++ cmake ninja-build dpkg-dev xz-utils debian-archive-keyring
    local file=$validator options=()
    if [ "${1:-}" = windows ]; then
        set_up_windows
        file=$windows_validator
        options=(--toolchain "$root/cmake/mingw/toolchain.cmake"
            -DCMAKE_PROJECT_INCLUDE="$root/cmake/mingw/Validator.cmake")
    fi

    mkdir -p "$cache"
    (
        flock 9
        fetch_vst3sdk
        build_validator "$file" "${options[@]}"
    ) 9>"$cache/lock-validator"
}

# Everything that a native build and its tests need.
set_up() {
    install_packages g++ cmake ninja-build ccache pkg-config dpkg-dev xz-utils debian-archive-keyring \
        libgtest-dev libgmock-dev libbenchmark-dev libxsimd-dev fonts-inter xvfb xauth \
        libasound2-dev libfreetype-dev libfontconfig-dev libgl-dev libpng-dev libjpeg-dev zlib1g-dev \
        libx11-dev libxext-dev libxinerama-dev libxrandr-dev libxcursor-dev libxcomposite-dev libxrender-dev

    mkdir -p "$cache"
    (
        flock 9
        fetch_juce
        build_juceaide
    ) 9>"$cache/lock"
}

# build PRESET [TARGET...]: configures build/PRESET if need be, and builds the targets, or all of them.
build() {
    local preset=$1
    shift
    set_up

    local folder=$root/build/$preset juce=$juce_dir
    if [ "$preset" = windows ]; then
        set_up_windows
        juce=$windows_juce_dir
    fi

    if ! [ -f "$folder/build.ninja" ] || ! grep -qxF "V563_JUCE_DIR:PATH=$juce" "$folder/CMakeCache.txt"; then
        cmake -S "$root" --preset "$preset" --log-level=WARNING \
            -DV563_JUCE_DIR="$juce" -DV563_JUCEAIDE="$juceaide" >&2
    fi

    # Writing the bundle's manifest loads the plug-in, which must not find the user's presets.
    mkdir -p "$folder/home"
    HOME=$folder/home cmake --build "$folder" --target "${@:-all}" >&2
}

# bundle_of PRESET: where the optimised VST3 bundle of that preset is built.
bundle_of() { echo "$root/build/$1/V563_artefacts/Release/VST3/V563 ZEL Tape.vst3"; }

# run_tests PRESET [CTEST ARGUMENT...]: runs the tests that are built, on a screen of their own.
run_tests() {
    local preset=$1
    shift
    on_virtual_screen ctest --test-dir "$root/build/$preset" --parallel "$(nproc)" --output-on-failure \
        --no-tests=error "$@"
}

# on_virtual_screen COMMAND...: large enough for the editor at twice its default size.
on_virtual_screen() {
    xvfb-run --auto-servernum --server-args='-screen 0 2560x1800x24 -noreset' "$@"
}
