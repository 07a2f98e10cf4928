#!/usr/bin/env bash
# Builds the packages of the current commit twice, from two clones in different folders one
# after the other, the second under another time zone, locale and umask, and fails unless each
# package is the same to the bit in both. diffoscope shows what differs.
# Usage: reproducible.sh deb      the Debian package
#        reproducible.sh windows  zelk.exe, its zip and its installer
set -euo pipefail
cd "$(dirname "$0")/../.."
case ${1:-} in
deb) build_command=(bash scripts/package.sh --deb-only)
     artefacts=("build/release/zelk_*.deb") ;;
windows) build_command=(bash scripts/windows.sh --packages-only)
         artefacts=(build/windows/bin/zelk.exe "build/windows/zelk-*-windows-x64.zip"
                    "build/windows/zelk-*-windows-x64-setup.exe") ;;
*) echo "usage: $0 deb|windows" >&2; exit 2 ;;
esac
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The second build's locale: German, made if the machine does not have it yet.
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
    (cd "$work/$copy" && "${build_command[@]}" >"$work/$copy.log" 2>&1) \
        || { tail -n 40 "$work/$copy.log" >&2; exit 1; }
}
(export TZ=UTC LC_ALL=C.UTF-8 && umask 022 && build first)
(export TZ=Pacific/Kiritimati LC_ALL=$other_locale && umask 077 && build second-copy)
echo "second build: TZ=Pacific/Kiritimati LC_ALL=$other_locale umask 077"

status=0
for artefact in "${artefacts[@]}"; do
    first=$(ls "$work"/first/$artefact)
    second=$(ls "$work"/second-copy/$artefact)
    sha256sum "$first" "$second" | sed "s#$work/##"
    if ! cmp -s "$first" "$second"; then
        echo "$(basename "$first"): the two builds of ${commit:0:7} differ." >&2
        command -v diffoscope >/dev/null \
            && { diffoscope --text - "$first" "$second" | head -n 60 >&2 || true; }
        status=1
    fi
done
exit $status
