# shellcheck shell=bash
# What the other scripts share, sourced by each: the Debian release they run on and the names of
# the packages they need there, installing those that are missing, and the date of what the build
# makes.
# The package lists below are read by the scripts that source this file, never here:
# shellcheck disable=SC2034

# The two Debian releases Zelk is built and tested on, by codename: the older, with Qt 6.4, and
# the newer, with Qt 6.8, whose Qt builds zelk.exe. Every script names them through these.
OLDER_RELEASE=bookworm
NEWER_RELEASE=trixie

# The Debian release the packages are named for: the machine's own, unless ZELK_DEBIAN names
# another (as scripts/debian-root.sh does, to list what a root of that release needs); and the
# other supported one, which the other-release stage tests in a root of its own.
# shellcheck source=/dev/null # the machine's file, not one of the clone's
. /etc/os-release
ZELK_DEBIAN=${ZELK_DEBIAN:-${VERSION_CODENAME:-$OLDER_RELEASE}}
if [ "$ZELK_DEBIAN" = "$OLDER_RELEASE" ]; then
    OTHER_RELEASE=$NEWER_RELEASE
else
    OTHER_RELEASE=$OLDER_RELEASE
fi

# Installs the Debian packages named as arguments that are missing.
ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing Debian packages. Install them with:" >&2
        echo "  sudo apt-get update && sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
        return 1
    fi
    echo "Installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    # Another install may be under way (the test command prepares in the background): wait for it.
    apt-get -o DPkg::Lock::Timeout=600 update -qq
    apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# Every date in what the build makes (the compiled-in resources, the package's files, the zip's)
# is the last commit's, unless SOURCE_DATE_EPOCH is set: one commit gives the same package and
# the same zelk.exe whenever, wherever and by whomever it is built.
use_commit_date() {
    if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
        SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || date +%s)
    fi
    export SOURCE_DATE_EPOCH
}

# zelk.exe is built with the newer release's Qt (6.8, a long-term-support release): on the older
# release the script given runs again in a root of the newer (scripts/debian-root.sh), whose
# build/ folder is this clone's build/NEWER_RELEASE/. Call it with the script's path and
# arguments, at the script's top.
windows_on_newer_release() {
    if [ "$ZELK_DEBIAN" = "$OLDER_RELEASE" ]; then
        echo "== Windows builds use $NEWER_RELEASE's Qt: running $1 in a $NEWER_RELEASE root" >&2
        exec bash scripts/debian-root.sh "$NEWER_RELEASE" -- bash "$@"
    fi
}

# The names that differ between the releases. Debian 13 moved Liberation Sans Narrow, the
# window's font, out of fonts-liberation; its clang and KDE's screen tool have other versions.
case $ZELK_DEBIAN in
"$OLDER_RELEASE")
    NARROW_FONT=fonts-liberation
    CLANG_VERSION=14
    KDE_PACKAGES=(libkf5screen-bin qtwayland5)
    ;;
*)
    NARROW_FONT=fonts-liberation-sans-narrow
    CLANG_VERSION=19
    # Plasma 6's platform theme for Qt 6 programs, KWin among them (its colours, its dialogs).
    KDE_PACKAGES=(libkscreen-bin plasma-integration)
    ;;
esac

# What checking the formatting of the C++ and linting the scripts needs (scripts/format.sh): the
# one clang-format both releases carry.
LINT_PACKAGES=(clang-format-19 shellcheck flake8 git)
# What building and running the program needs.
BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libgl-dev
                "$NARROW_FONT" qt6-base-private-dev libwayland-dev libcanberra-dev libglib2.0-dev pkg-config)
# What its tests add.
TEST_PACKAGES=(googletest libgtest-dev qt6-base-private-dev desktop-file-utils appstream binutils-mingw-w64
               libglib2.0-bin wayland-protocols
               valgrind fonts-wqy-microhei fonts-dejavu-core xvfb xdotool x11-utils dbus at-spi2-core
               python3-gi gir1.2-atspi-2.0 gir1.2-gdkpixbuf-2.0)
# What hearing the program through a screen reader (Orca, on a private headless desktop) needs;
# in Hebrew it speaks aloud with espeak-ng, in a Hebrew locale made from the locales' sources.
# xclip puts the text on the clipboard that a refused paste brings.
SCREEN_READER_PACKAGES=(xvfb xdotool x11-utils x11-xkb-utils dbus libglib2.0-bin at-spi2-core python3-gi gir1.2-atspi-2.0
                        gir1.2-gdkpixbuf-2.0 openbox orca xclip
                        speech-dispatcher speech-dispatcher-espeak-ng espeak-ng-data locales)
# What building Zelk for Windows and testing it under Wine adds.
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix binutils-mingw-w64 dpkg-dev xz-utils googletest nsis zip fonts-wqy-microhei
                  fonts-dejavu-core
                  wine wine64 fonts-wine xvfb xauth xdotool openbox xclip imagemagick
                  tesseract-ocr tesseract-ocr-eng tesseract-ocr-deu python3 locales)
# What building and checking the Debian package adds, and what building it again to the same
# bits, at another time and place, adds (tests/packaging/reproducible.sh).
PACKAGE_PACKAGES=(dpkg-dev lintian file diffoscope-minimal)
REPRODUCIBLE_PACKAGES=(locales faketime git diffoscope-minimal)
# What fuzzing the conversions needs: clang with its libFuzzer.
FUZZ_PACKAGES=(cmake ninja-build clang "libclang-rt-$CLANG_VERSION-dev")
# What running the program on real desktops, headless, adds: GNOME Shell, sway and KWin with
# Xwayland, Qt's Wayland platform, a PipeWire sound server to record, the bell's sound, the
# accessibility bus and its reader, keys and screenshots on sway and KWin, and the settings portal
# through which Qt 6.8 reads GNOME's button layout and colour scheme.
DESKTOP_PACKAGES=(gnome-shell sway xwayland qt6-wayland dbus-daemon pipewire pipewire-bin pipewire-pulse wireplumber
                  libspa-0.2-modules pulseaudio-utils libcanberra0 libcanberra-pulse sound-theme-freedesktop
                  at-spi2-core python3-gi gir1.2-atspi-2.0 gir1.2-gdkpixbuf-2.0 libglib2.0-bin x11-utils
                  libsndfile1 gnome-settings-daemon xdg-desktop-portal xdg-desktop-portal-gtk wtype grim
                  kwin-wayland kwin-style-breeze kde-spectacle wayland-utils plasma-wayland-protocols
                  libwayland-bin gcc libc6-dev "${KDE_PACKAGES[@]}")
