#!/usr/bin/env bash
# Builds the Debian package of the current commit twice, from two clones in different folders
# one after the other, the second under another time zone, locale and umask, and fails unless
# the two packages are the same to the bit. diffoscope (Debian package diffoscope-minimal),
# where installed, shows what differs.
set -euo pipefail
cd "$(dirname "$0")/../.."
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
    (cd "$work/$copy" && bash scripts/package.sh --deb-only >"$work/$copy.log" 2>&1) \
        || { cat "$work/$copy.log" >&2; exit 1; }
}
(export TZ=UTC LC_ALL=C.UTF-8 && umask 022 && build first)
(export TZ=Pacific/Kiritimati LC_ALL=$other_locale && umask 077 && build second-copy)
echo "second build: TZ=Pacific/Kiritimati LC_ALL=$other_locale umask 077"
first=$(ls "$work"/first/build/release/zelk_*.deb)
second=$(ls "$work"/second-copy/build/release/zelk_*.deb)
sha256sum "$first" "$second" | sed "s#$work/##"
if ! cmp -s "$first" "$second"; then
    echo "The two builds of ${commit:0:7} differ." >&2
    command -v diffoscope >/dev/null && diffoscope --text - "$first" "$second" | head -n 60 >&2
    exit 1
fi
