#!/usr/bin/env bash
# The program as built and as a user starts it: on an X display of its own, its window comes up,
# takes keys (a value beyond the range, then a key that rings the bell while locked), and Exit
# from its menu ends it with status 0. Usage: program_runs.sh ZELK
set -euo pipefail
zelk=$1
folder=$(mktemp -d)
display=:$((90 + RANDOM % 400))
Xvfb "$display" -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
program=
cleanup() {
    [ -n "$program" ] && kill "$program" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$folder"
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$folder" LANGUAGE=en "$zelk" &
program=$!
window=
for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name '^Zelk$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "the Zelk window never came up" >&2; exit 1; }
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
xdotool key --delay 50 alt+d ctrl+a
xdotool type --delay 50 3000000000
xdotool key --delay 50 5 alt+m x
for _ in $(seq 100); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$program" 2>/dev/null; then
    echo "Exit did not end the program" >&2
    exit 1
fi
status=0
wait "$program" || status=$?
program=
[ "$status" -eq 0 ] || { echo "the program ended with status $status" >&2; exit 1; }
echo "Zelk came up, took keys and ended with status 0 on Exit"
