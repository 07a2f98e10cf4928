#!/usr/bin/env bash
# Builds the static Qt for Windows that zelk.exe links, from Debian's own source of the host's
# Qt (Debian 13's: on an older release this runs in a Debian 13 root), with Debian's mingw-w64
# compilers. The result is kept outside the clone, in a folder named
# after the Qt version and the configure options, and reused while both stay the same.
# Prints the folder (the Qt prefix) on its last line.
#
# Usage: scripts/windows-qt.sh [--source-only]   with --source-only, only fetches and unpacks
# Qt's source, which the test command does in the background while other stages compile.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
windows_on_newer_release scripts/windows-qt.sh "$@"

ensure_packages cmake ninja-build qt6-base-dev g++-mingw-w64-x86-64-posix dpkg-dev xz-utils

# Only what Zelk uses: Core, Gui, Widgets and Test, the windows and offscreen platforms, the
# Windows styles. FreeType stays, for the offscreen platform the tests run on; the tablet
# support is left out because Debian's source does not ship its Windows headers. Each function
# and datum in a section of its own, so that the linker drops what zelk.exe never reaches.
# Link-time optimisation (-ltcg) is not used: Qt compiles for MinGW in the big-object format
# (-Wa,-mbig-obj), which the linker's LTO plugin cannot read ("plugin needed to handle lto
# object"). The graphics view stays, for its effects: Qt 6.8 builds its Vista style in one
# plug-in with the Windows 11 style, which draws shadows with them. HarfBuzz stays: Arabic and
# Persian letters join only when shaped. A unity build (sources compiled in batches) roughly
# halves the time.
options=(
    -release -static -static-runtime -optimize-size -gc-binaries -unity-build
    -opensource -confirm-license
    -nomake examples -nomake tests -no-pch
    -no-opengl -no-dbus -no-icu -no-feature-vulkan -no-feature-network -no-feature-sql
    -no-feature-printsupport -no-feature-concurrent -no-feature-xml -no-feature-jpeg
    -no-feature-gif -no-feature-tabletevent -no-feature-testlib_selfcover
    -no-feature-filedialog -no-feature-colordialog -no-feature-fontdialog -no-feature-wizard
    -no-feature-mdiarea -no-feature-calendarwidget
    -no-feature-datetimeedit -no-feature-style-stylesheet -no-feature-textodfwriter
    -no-feature-textmarkdownreader -no-feature-textmarkdownwriter -no-feature-systemtrayicon
    -no-feature-splashscreen -no-feature-toolbox -no-feature-dial -no-feature-lcdnumber
    -no-feature-keysequenceedit -no-feature-fontcombobox -no-feature-sessionmanager
    -no-feature-movie -no-feature-pdf
    -no-feature-gestures
    -no-feature-jalalicalendar -no-feature-islamiccivilcalendar
    -qt-zlib -qt-pcre -qt-libpng -qt-harfbuzz -qt-freetype
)
toolchain=$PWD/cmake/mingw-w64.cmake

qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev) # e.g. 6.4.2+dfsg-10
key=$( { printf '%s\n' "$qt_version" "${options[@]}"; cat "$toolchain"; } | sha256sum | cut -c1-12)
cache=${ZELK_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zelk}
prefix=$cache/qt-${qt_version%%+*}-windows-static-$key

if [ -f "$prefix/.complete" ]; then
    echo "Windows Qt ${qt_version%%+*}: reusing $prefix" >&2
    echo "$prefix"
    exit 0
fi

# A build cut short (a session or CI run ended) goes on where it stopped.
work=$cache/work-$key
if [ ! -f "$work/.unpacked" ] && [ ! -f "$work/build/build.ninja" ]; then
    rm -rf "$work"
    mkdir -p "$work/apt/lists/partial" "$work/apt/archives/partial" "$work/apt/sources.list.d"

    # A private apt configuration that asks the machine's own Debian archive for source packages,
    # so the system's configuration is left as it is.
    {
        for file in /etc/apt/sources.list.d/*.sources; do
            [ -e "$file" ] && sed 's/^Types:.*/Types: deb-src/' "$file" && echo
        done
    } > "$work/apt/sources.list.d/source.sources"
    { [ -f /etc/apt/sources.list ] && sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list; } \
        > "$work/apt/sources.list" || true
    apt_private=(-o Dir::Etc::sourcelist="$work/apt/sources.list"
                 -o Dir::Etc::sourceparts="$work/apt/sources.list.d"
                 -o Dir::State::Lists="$work/apt/lists" -o Dir::Cache="$work/apt"
                 -o Debug::NoLocking=1)
    echo "== Windows Qt: fetching Debian's source of qt6-base $qt_version" >&2
    apt-get "${apt_private[@]}" -qq update >&2
    (cd "$work" && apt-get "${apt_private[@]}" -qq source --download-only "qt6-base=$qt_version" >&2)
    dpkg-source -x "$work"/qt6-base_*.dsc "$work/src" >&2
    touch "$work/.unpacked"
fi
if [ "${1:-}" = --source-only ]; then
    echo "$work/src"
    exit 0
fi

if [ ! -f "$work/build/build.ninja" ]; then
    echo "== Windows Qt: configuring" >&2
    mkdir -p "$work/build"
    (cd "$work/build" && "$work/src/configure" -prefix "$prefix" "${options[@]}" \
        -xplatform win32-g++ -device-option CROSS_COMPILE=x86_64-w64-mingw32- \
        -qt-host-path /usr -- -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >"$work/configure.log" 2>&1) \
        || { tail -n 40 "$work/configure.log" >&2; echo "The Windows Qt did not configure; see $work/configure.log" >&2; exit 1; }
fi

echo "== Windows Qt: building (about half an hour on two cores)" >&2
cmake --build "$work/build" --parallel "$(nproc)" >"$work/build.log" 2>&1 \
    || { tail -n 40 "$work/build.log" >&2; echo "The Windows Qt did not build; see $work/build.log" >&2; exit 1; }
cmake --install "$work/build" >"$work/install.log" 2>&1
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
