#!/usr/bin/env bash
# Installs Zelk silently into a fresh Wine prefix, for the current user and then for all users,
# and checks what the installer left: the program, its shortcut in the Start menu and its entry
# in Apps and Features; starts the installed program; then uninstalls it silently and checks
# that nothing of it is left. Usage: installer.sh SETUP_EXE, on a display.
set -euo pipefail
# Given a glob, a stale installer of another version beside the new one would make the test
# unsure of which it installed.
if [ $# -ne 1 ] || [ ! -f "$1" ]; then
    echo "installer: expected exactly one installer, got $#: $*" >&2
    exit 1
fi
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

zelk_files() { find "$WINEPREFIX/drive_c" \( -iname 'zelk*' -o -iname 'Uninstall.exe' \) -print; }
window_shown() { xdotool search --onlyvisible --name '^Zelk$' >/dev/null 2>&1; }

# For whom: the installer's option, and the registry root of its Apps and Features entry.
install_for() {
    local option=$1 root=$2
    local key="$root\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zelk"
    [ -z "$(zelk_files)" ] || fail "the prefix already holds Zelk"

    wine "$setup" /S ${option:+"$option"}
    installed=$(find "$WINEPREFIX/drive_c" -name zelk.exe -print -quit)
    [ -n "$installed" ] || fail "no zelk.exe after the silent install"
    folder=$(dirname "$installed")
    local listing=("$folder"/*)
    echo "installed into ${folder#"$WINEPREFIX/"}: ${listing[*]##*/}"
    for file in LICENSE.txt README.txt Uninstall.exe; do
        [ -f "$folder/$file" ] || fail "$file is missing beside zelk.exe"
    done
    [ -n "$(find "$WINEPREFIX/drive_c" -name 'Zelk.lnk' -print -quit)" ] \
        || fail "no Start menu shortcut"
    entry=$(wine reg query "$key" 2>/dev/null | tr -d '\r' || true)
    for value in 'DisplayName.*Zelk' 'DisplayVersion.*1\.01' 'Publisher.*Calvenor' \
                 'UninstallString.*Uninstall\.exe' 'QuietUninstallString.*/S' 'DisplayIcon.*zelk\.exe'; do
        grep -qE "$value" <<<"$entry" || fail "the Apps and Features entry lacks $value: $entry"
    done

    # The installed program starts and shows its window.
    wine "$installed" &
    program=$!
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
    echo "${option:-/CurrentUser}: installed, started and uninstalled silently; nothing of Zelk is left"
}

prepare_wine_prefix
install_for "" HKCU
install_for /AllUsers HKLM
