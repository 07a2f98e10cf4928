#!/usr/bin/env bash
# Installs Zelk silently into a fresh Wine prefix and checks what the installer left: the
# program, its shortcut in the Start menu and its entry in Apps and Features; starts the
# installed program; then uninstalls it silently and checks that nothing of it is left.
# Usage: installer.sh SETUP_EXE, on a display.
set -euo pipefail
setup=$(realpath "$1")
scratch=$(mktemp -d)
export WINEPREFIX=$scratch/prefix
source "$(dirname "$0")/wine-env.sh"
cleanup() { wineserver -k 2>/dev/null || true; rm -rf "$scratch"; }
trap cleanup EXIT
fail() { echo "installer: $*" >&2; exit 1; }
# Waits up to a minute for a condition, or fails saying what was expected.
wait_for() {
    local what=$1; shift
    for _ in $(seq 600); do "$@" && return 0; sleep 0.1; done
    fail "gave up after a minute waiting for $what"
}

prepare_wine_prefix
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zelk'
zelk_files() { find "$WINEPREFIX/drive_c" \( -iname 'zelk*' -o -iname 'Uninstall.exe' \) -print; }
[ -z "$(zelk_files)" ] || fail "the fresh prefix already holds Zelk"

wine "$setup" /S
installed=$(find "$WINEPREFIX/drive_c" -name zelk.exe -print -quit)
[ -n "$installed" ] || fail "no zelk.exe after the silent install"
folder=$(dirname "$installed")
echo "installed into ${folder#"$WINEPREFIX/"}: $(cd "$folder" && ls | tr '\n' ' ')"
for file in LICENSE.txt README.txt Uninstall.exe; do
    [ -f "$folder/$file" ] || fail "$file is missing beside zelk.exe"
done
[ -n "$(find "$WINEPREFIX/drive_c" -name 'Zelk.lnk' -print -quit)" ] \
    || fail "no Start menu shortcut"
entry=$(wine reg query "$key" 2>/dev/null | tr -d '\r')
for value in 'DisplayName.*Zelk' 'DisplayVersion.*1\.01' 'Publisher.*Calvenor' \
             'UninstallString.*Uninstall\.exe' 'QuietUninstallString.*/S' 'DisplayIcon.*zelk\.exe'; do
    grep -qE "$value" <<<"$entry" || fail "the Apps and Features entry lacks $value: $entry"
done

# The installed program starts and shows its window.
wine "$installed" &
program=$!
window_shown() { xdotool search --name '^Zelk$' >/dev/null 2>&1; }
wait_for "the installed Zelk's window" window_shown
kill "$program" 2>/dev/null || true
wineserver -k 2>/dev/null || true
wait "$program" 2>/dev/null || true

# The uninstaller runs on from a copy of itself and returns at once: wait for it to finish.
wine "$folder/Uninstall.exe" /S
gone() { [ -z "$(zelk_files)" ] && ! wine reg query "$key" >/dev/null 2>&1; }
wait_for "the uninstaller to remove everything" gone
[ -z "$(find "$WINEPREFIX/drive_c" -name 'Zelk.lnk' -print -quit)" ] || fail "the shortcut is left"
[ ! -e "$folder" ] || fail "the folder ${folder#"$WINEPREFIX/"} is left"
echo "installed, started and uninstalled silently; nothing of Zelk is left"
