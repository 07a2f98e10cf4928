#!/usr/bin/env bash
# The desktops stage: Zelk in a headless GNOME Shell session (Wayland, with Xwayland) and a
# headless sway session, each with a recorded PipeWire null sink: the platform Qt took, the bell
# heard or not, the frame, the accessibility tree, screenshots at scale 1 and 2 (left in
# build/dev/desktops/). Installs what it needs first; any failed check or setup fails it.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${DESKTOP_PACKAGES[@]}"

cmake --preset dev >/dev/null
cmake --build --preset dev --target zelk
out=build/dev/desktops
rm -rf "$out"

# The sessions are ended by the stage itself, each process by its id; should the stage itself
# be stopped, it is told to end them.
stage=
end_stage() {
    if [ -n "$stage" ]; then
        kill -TERM "$stage" 2>/dev/null || true
        wait "$stage" || true
    fi
}
trap end_stage EXIT
trap 'end_stage; exit 1' INT TERM
/usr/bin/python3 tests/desktop/desktops.py build/dev/app/zelk \
    build/dev/packaging/example.calvenor.Zelk.desktop "$out" &
stage=$!
status=0
wait "$stage" || status=$?
stage=
exit "$status"
