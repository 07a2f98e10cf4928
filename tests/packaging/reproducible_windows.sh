#!/usr/bin/env bash
# Builds zelk.exe, its zip and its installer of the current commit twice, from two clones in
# different folders one after the other, the second under another time zone, locale and umask,
# and fails unless each is the same to the bit in both. diffoscope shows what differs.
set -euo pipefail
cd "$(dirname "$0")/../.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

other_locale=de_DE.UTF-8
if ! locale -a | grep -qix 'de_DE.utf8'; then
    localedef -i de_DE -f UTF-8 "$other_locale" 2>/dev/null || other_locale=C.UTF-8
fi

# Both from the commit checked out now, whatever is committed meanwhile.
commit=$(git rev-parse HEAD)
build() {
    local copy=$1
    git clone -q --no-hardlinks . "$work/$copy"
    git -C "$work/$copy" checkout -q "$commit"
    (cd "$work/$copy" && bash scripts/windows.sh --packages-only >"$work/$copy.log" 2>&1) \
        || { tail -n 40 "$work/$copy.log" >&2; exit 1; }
}
(export TZ=UTC LC_ALL=C.UTF-8 && umask 022 && build first)
(export TZ=Pacific/Kiritimati LC_ALL=$other_locale && umask 077 && build second-copy)
echo "second build: TZ=Pacific/Kiritimati LC_ALL=$other_locale umask 077"

status=0
for artefact in bin/zelk.exe "zelk-*-windows-x64.zip" "zelk-*-windows-x64-setup.exe"; do
    first=$(ls "$work"/first/build/windows/$artefact)
    second=$(ls "$work"/second-copy/build/windows/$artefact)
    sha256sum "$first" "$second" | sed "s#$work/##"
    if ! cmp -s "$first" "$second"; then
        echo "$(basename "$first"): the two builds of ${commit:0:7} differ." >&2
        command -v diffoscope >/dev/null \
            && { diffoscope --text - "$first" "$second" | head -n 60 >&2 || true; }
        status=1
    fi
done
exit $status
