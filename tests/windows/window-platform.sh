#!/usr/bin/env bash
# Runs the window tests built for Windows on Qt's real Windows platform under Wine, on the
# display in $DISPLAY, with a window manager that gives the focus back when a dialog closes, as
# Windows does. The model-based test runs shorter sequences here.
set -euo pipefail
cd "$(dirname "$0")/../.."
export WINEPREFIX=${ZELK_WINEPREFIX:-$PWD/build/windows/wineprefix}
source tests/windows/wine-env.sh
end_wine_session
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true; end_wine_session' EXIT
export QT_QPA_PLATFORM=windows ZELK_MODEL_EVENTS=${ZELK_MODEL_EVENTS:-150}
failed=()
# Every window test the build has (all but the conversions'), as CTest lists them.
tests=$(ctest --test-dir build/windows -N | sed -n 's/^ *Test *#[0-9]*: \(.*_test\)$/\1/p' \
        | grep -v '^conversion_test$')
[ -n "$tests" ] || { echo "no window tests in build/windows" >&2; exit 1; }
for test in $tests; do
    log=build/windows/$test.windows-platform.log
    bash tests/windows/wine-run.sh "build/windows/bin/$test.exe" >"$log" 2>&1 || failed+=("$test")
    # What passed is one line each; failures come whole.
    grep -E '^(FAIL|XPASS|Totals|   )' "$log" | sed "s/^/  $test: /" || true
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "Failed on the Windows platform under Wine: ${failed[*]}" >&2
    exit 1
fi
echo "Every window test passed on the Windows platform under Wine."
