#!/usr/bin/env bash
# Takes the README's screenshot, docs/screenshot.png, of the real program: in English, on a
# virtual display of its own (Xvfb) where openbox draws the frame, with 255 typed into the
# decimal field. Without ZELK_BINARY it shows the optimised build, built first if need be.
# Usage: screenshot.sh [ZELK_BINARY]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

shot=docs/screenshot.png
if [ -z "${ZELK_SCREENSHOT_DISPLAY:-}" ]; then
    ensure_packages xvfb xauth openbox xdotool x11-utils imagemagick "$NARROW_FONT"
    if [ $# -eq 0 ]; then
        ensure_packages "${BUILD_PACKAGES[@]}"
        cmake --preset release >/dev/null
        cmake --build --preset release
    fi
    zelk=$(realpath "${1:-build/release/app/zelk}")
    # Nothing else on the display: no other window, no desktop's settings.
    exec env ZELK_SCREENSHOT_DISPLAY=1 xvfb-run -a -s "-screen 0 640x480x24" \
        bash "$PWD/scripts/screenshot.sh" "$zelk"
fi

# openbox draws a maximise button on every window, even one it will not maximise (as it
# will not Zelk's, of one fixed size): its title bar here has only the buttons Zelk's has.
config=$(mktemp -d)
sed 's|<titleLayout>.*</titleLayout>|<titleLayout>NLIC</titleLayout>|' /etc/xdg/openbox/rc.xml \
    >"$config/rc.xml"
openbox --sm-disable --config-file "$config/rc.xml" >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" ${zelk_pid:+"$zelk_pid"} 2>/dev/null || true; rm -rf "$config"' EXIT
# A window mapped before the window manager runs gets no frame.
wm_runs() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
for _ in $(seq 100); do
    wm_runs && break
    sleep 0.1
done
wm_runs || { echo "screenshot.sh: openbox did not start" >&2; exit 1; }

LANGUAGE=en LANG=C.UTF-8 LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb "$1" &
zelk_pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$zelk_pid" --name '^Zelk$' | head -1)
xdotool windowactivate --sync "$window"
# The pointer off the window, so that the status strip shows no hint.
xdotool mousemove 639 479
xdotool key --clearmodifiers alt+d
xdotool type --delay 50 255
sleep 1
# The window with the frame openbox drew round it, without the dates ImageMagick would write in.
import -window "$window" -frame -define png:exclude-chunks=date,time "$shot"
echo "$shot: $(identify -format '%wx%h' "$shot")"
