#!/usr/bin/env bash
# Builds Zelk for Windows: zelk.exe (one static file), a portable zip and an installer, from
# Debian's own Qt source and mingw-w64 compilers; then, unless given --no-tests, runs the
# Windows build's tests under Wine: every test on the offscreen platform, zelk.exe's imports,
# the real zelk.exe driven by keys and the mouse, the installer in a fresh Wine prefix, and the
# window tests again on the real Windows platform.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
windows_on_newer_release scripts/windows.sh "$@"

tests=true target=all
[ "${1:-}" = "--no-tests" ] && tests=false
# Only zelk.exe, the zip and the installer, as the reproducibility test builds them.
[ "${1:-}" = "--packages-only" ] && tests=false target=windows_packages
ensure_packages "${BUILD_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}"
umask 022 # the zip's entries take their modes from it
use_commit_date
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
built() {
    echo "== zelk.exe: $(stat -c %s build/windows/bin/zelk.exe) bytes"
    ls -l build/windows/zelk-*-windows-x64.zip build/windows/zelk-*-windows-x64-setup.exe
}
if ! $tests; then
    cmake --preset windows >/dev/null
    cmake --build --preset windows --target "$target"
    built
    exit 0
fi
echo "== Zelk for Windows, then every test, built for Windows, under Wine on the offscreen"
echo "   platform; zelk.exe's imports; zelk.exe driven by real keys and the mouse; the installer"
echo "   in a fresh Wine prefix"
cmake --workflow --preset windows
built
echo "== The window tests under Wine on the real Windows platform, on a virtual display"
xvfb-run -a -s "-screen 0 1280x1024x24" \
    tests/windows/with-window-manager.sh ctest --preset windows-platform
