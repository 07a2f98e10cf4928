#!/usr/bin/env bash
# Compiles the Windows resource script with the MinGW resource compiler and reads the version
# information back out of the result.
# Usage: windows_resource.sh RC_FILE VERSION (four numbers, a.b.c.d) VERSION_TEXT (as shown)
set -euo pipefail
rc=$1 text=$3
numbers=${2//./, } # 1.2.3.4 is written 1, 2, 3, 4
windres=x86_64-w64-mingw32-windres
command -v "$windres" >/dev/null || { echo "SKIP: $windres (Debian package binutils-mingw-w64) is not installed"; exit 77; }

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# The host's preprocessor: the MinGW compiler is not needed for a resource script.
"$windres" --preprocessor=cpp "$rc" -O coff -o "$out/zelk.res.o"
"$windres" -i "$out/zelk.res.o" -O rc -o "$out/decompiled.rc"

status=0
for expected in "FILEVERSION $numbers" "PRODUCTVERSION $numbers" \
                "\"FileVersion\", \"$text\"" "\"ProductVersion\", \"$text\"" '"ProductName", "Zelk"' \
                'RT_GROUP_ICON'; do
    grep -qF "$expected" "$out/decompiled.rc" || { echo "not in the resource: $expected"; status=1; }
done
[ $status -eq 0 ] || cat "$out/decompiled.rc"
exit $status
