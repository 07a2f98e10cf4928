#!/usr/bin/env bash
# Builds Zelk (optimised) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

ensure_packages "${BUILD_PACKAGES[@]}"
cmake --preset release >/dev/null
cmake --build --preset release

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    # On a machine without a display, a virtual one (Xvfb) shows the window to screenshots.
    ensure_packages xvfb xauth
    echo "zelk: no display to open the window on; run it on a virtual one: xvfb-run -a $0" >&2
    exit 1
fi
exec build/release/app/zelk
