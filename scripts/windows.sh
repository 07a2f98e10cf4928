#!/usr/bin/env bash
# Builds Zelk for Windows: zelk.exe (one static file), a portable zip and an installer, from
# Debian's own Qt source and mingw-w64 compilers; then, unless given --no-tests, runs the
# Windows build of every test under Wine, drives the real zelk.exe under Wine, and installs and
# uninstalls it silently in a fresh Wine prefix.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

tests=true target=all
[ "${1:-}" = "--no-tests" ] && tests=false
# Only zelk.exe, the zip and the installer, as the reproducibility test builds them.
[ "${1:-}" = "--packages-only" ] && tests=false target=windows_packages
ensure_packages "${BUILD_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}"
umask 022 # the zip's entries take their modes from it
# The same commit gives the same zelk.exe, zip and installer: every date in them is the last
# commit's (the compiled-in resources' and the zip's).
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || date +%s)
    export SOURCE_DATE_EPOCH
fi
for tool in x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-windres makensis wine; do
    command -v "$tool" >/dev/null || { echo "zelk for Windows needs $tool, which is missing" >&2; exit 1; }
done

ZELK_WINDOWS_QT=$(bash scripts/windows-qt.sh | tail -n 1)
export ZELK_WINDOWS_QT
# A build made with another Qt starts again: the toolchain is fixed when a build folder is made.
if [ "$(cat build/windows/.zelk-qt 2>/dev/null)" != "$ZELK_WINDOWS_QT" ]; then
    rm -rf build/windows
    mkdir -p build/windows
    echo "$ZELK_WINDOWS_QT" >build/windows/.zelk-qt
fi
cmake --preset windows >/dev/null
cmake --build --preset windows --target "$target"

exe=build/windows/bin/zelk.exe
echo "== zelk.exe: $(stat -c %s "$exe") bytes; the DLLs it needs:"
headers=$(x86_64-w64-mingw32-objdump -p "$exe")
imports=$(sed -n 's/^\s*DLL Name: //p' <<<"$headers" | sort -u)
echo "$imports" | sed 's/^/  /'
# Only what every Windows has: the system's own DLLs, no compiler or Qt runtime.
unexpected=$(grep -viE '^(kernel32|shcore|user32|gdi32|shell32|ole32|oleaut32|advapi32|comdlg32|winmm|imm32|uxtheme|dwmapi|d3d9|d3d11|d2d1|dwrite|dxgi|shlwapi|version|ws2_32|netapi32|userenv|uuid|wtsapi32|setupapi|winspool\.drv|msvcrt|comctl32|authz|mpr|crypt32|bcrypt|ntdll|api-ms-win-[a-z0-9-]+)\.dll$' <<<"$imports" || true)
if [ -n "$unexpected" ]; then
    echo "zelk.exe needs DLLs that Windows does not have: $unexpected" >&2
    exit 1
fi
grep -q 'Subsystem.*(Windows GUI)' <<<"$headers" \
    || { echo "zelk.exe is not a GUI program" >&2; exit 1; }
ls -l build/windows/zelk-*-windows-x64.zip build/windows/zelk-*-windows-x64-setup.exe

$tests || exit 0
echo "== The tests, built for Windows, under Wine on the offscreen platform"
ctest --preset windows
WINEPREFIX=$PWD/build/windows/wineprefix wineserver -k 2>/dev/null || true
echo "== The window tests under Wine on the real Windows platform, on a virtual display"
xvfb-run -a -s "-screen 0 1280x1024x24" bash tests/windows/window-platform.sh
echo "== zelk.exe under Wine, driven by real keys and the mouse"
xvfb-run -a -s "-screen 0 1280x1024x24" python3 tests/windows/exe_under_wine.py "$exe" build/windows
echo "== The installer, silently, in a fresh Wine prefix"
xvfb-run -a -s "-screen 0 1280x1024x24" bash tests/windows/installer.sh build/windows/zelk-*-windows-x64-setup.exe
