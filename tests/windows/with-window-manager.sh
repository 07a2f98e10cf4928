#!/usr/bin/env bash
# Runs a command on the display in $DISPLAY with a window manager that gives the focus back when
# a dialog closes, as Windows does, in a Wine session of its own.
# Usage: with-window-manager.sh COMMAND...
set -euo pipefail
export WINEPREFIX=${ZELK_WINEPREFIX:-$(cd "$(dirname "$0")/../.." && pwd)/build/windows/wineprefix}
source "$(dirname "$0")/wine-env.sh"
end_wine_session
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true; end_wine_session' EXIT
"$@"
