#!/usr/bin/env bash
# Builds the Debian package of the current commit twice, from two clones in different folders
# one after the other, and fails unless the two packages are the same to the bit. diffoscope
# (Debian package diffoscope-minimal), where installed, shows what differs.
set -euo pipefail
cd "$(dirname "$0")/../.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for copy in first second-copy; do
    git clone -q --no-hardlinks . "$work/$copy"
    (cd "$work/$copy" && bash scripts/package.sh --deb-only >"$work/$copy.log" 2>&1) \
        || { cat "$work/$copy.log" >&2; exit 1; }
done
first=$(ls "$work"/first/build/release/zelk_*.deb)
second=$(ls "$work"/second-copy/build/release/zelk_*.deb)
sha256sum "$first" "$second" | sed "s#$work/##"
if ! cmp -s "$first" "$second"; then
    echo "The two builds of $(git rev-parse --short HEAD) differ." >&2
    command -v diffoscope >/dev/null && diffoscope --text - "$first" "$second" | head -n 60 >&2
    exit 1
fi
