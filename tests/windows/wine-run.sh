#!/usr/bin/env bash
# Runs a Windows program of the build under Wine; ctest runs the Windows test programs through
# it. The Wine prefix lives in the build folder, and a wineserver outlives each program for a
# minute, so that each test does not pay for starting Wine again.
set -euo pipefail
export WINEPREFIX=${ZELK_WINEPREFIX:-$(cd "$(dirname "$0")/../.." && pwd)/build/windows/wineprefix}
source "$(dirname "$0")/wine-env.sh"
# Wine hands a Windows program the variables named WINEQT_* as QT_*, and drops plain QT_* ones.
while IFS='=' read -r name value; do
    export "WINE$name=$value"
done < <(env | grep '^QT_' || true)
# Qt Test speaks only to the Windows debugger unless told to use standard error; the offscreen
# platform reads its fonts from a folder.
export WINEQT_FORCE_STDERR_LOGGING=1
export WINEQT_QPA_FONTDIR=${WINEQT_QPA_FONTDIR:-'C:\windows\Fonts'}
prepare_wine_prefix
# A session belongs to the display it started on.
session=$WINEPREFIX/.zelk-session-display
if [ "$(cat "$session" 2>/dev/null)" != "${DISPLAY:-none}" ]; then
    end_wine_session
    echo "${DISPLAY:-none}" >"$session"
fi
wineserver -p60 </dev/null >/dev/null 2>&1 || true # already running: keeps its own time
# The first program of a Wine session starts Wine's own services, which live as long as the
# server and would hold on to the test's output: start them here, holding nothing.
wine cmd /c exit </dev/null >/dev/null 2>&1
exec wine "$@"
