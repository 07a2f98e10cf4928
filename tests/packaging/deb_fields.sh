#!/usr/bin/env bash
# Checks what a package manager shows of the Debian package: its description and relations,
# and that it holds the modules the program loads, with the libraries they link among its
# dependencies.
# Usage: deb_fields.sh DEB [MODULE...]
#   MODULE: a module's installed path, as /usr/lib/zelk/modules/libx.so (the release build lists
#   them in packaging/packaged-modules)
set -euo pipefail
deb=$1
shift
modules=("$@")
status=0
fail() { echo "$deb: $*" >&2; status=1; }

description=$(dpkg-deb --field "$deb" Description)
summary=$(head -n 1 <<<"$description")
[ "$summary" = "number converter for hexadecimal, decimal, octal and binary" ] \
    || fail "the summary reads: $summary"
grep -q ';' <<<"$description" && fail "the description has a stray ';': $description"
grep -q '^ Zelk converts a whole number' <<<"$description" \
    || fail "the long description does not start with the program: $description"
recommends=$(dpkg-deb --field "$deb" Recommends)
[ "$recommends" = "qt6-wayland, libcanberra-pulse, sound-theme-freedesktop, fonts-dejavu-core" ] \
    || fail "it recommends: $recommends (expected Qt's Wayland platform, the bell's sound and a font for right-to-left scripts)"
depends=$(dpkg-deb --field "$deb" Depends)
grep -q 'libqt6widgets6' <<<"$depends" || fail "it does not depend on Qt Widgets: $depends"
# Liberation Sans Narrow, the window's font, is in fonts-liberation up to Debian 12 and in a
# package of its own from Debian 13.
grep -qF 'fonts-liberation-sans-narrow | fonts-liberation (<< 1:2)' <<<"$depends" \
    || fail "it does not depend on Liberation Sans Narrow as both releases package it: $depends"
# A module the program loads (the Wayland bell) is in the package where the program looks for it,
# and what it links is installed with the package: dpkg-shlibdeps reads the program and the
# module alike, and a Depends of our own would lose the module's libraries.
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
contents=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
depended=$(tr ',|' '\n' <<<"$depends" | awk '{ print $1 }')
for module in "${modules[@]}"; do
    if ! grep -qxF ".$module" <<<"$contents"; then
        fail "it lacks the module $module"
        continue
    fi
    dpkg-deb --fsys-tarfile "$deb" | tar -xf - -C "$unpacked" ".$module"
    libraries=$(objdump -p "$unpacked$module" | awk '$1 == "NEEDED" { print $2 }')
    for library in $libraries; do
        # The packages that hold a file of that name (other architectures' too), as
        # "name[:arch][, name[:arch]]: path" a line.
        owners=$({ dpkg-query -S "*/$library" 2>/dev/null || true; } | sed 's/: .*//' \
                     | tr ',' '\n' | sed 's/:.*//; s/^ *//' | sort -u)
        if [ -z "$owners" ]; then
            fail "no installed package holds $library, which $module links"
        elif ! grep -qxFf <(echo "$owners") <<<"$depended"; then
            fail "it does not depend on $(paste -sd/ <<<"$owners"), which holds $library," \
                 "linked by $module: $depends"
        fi
    done
done
# Built on a Debian release, it says which: its dependencies are that release's.
# shellcheck source=/dev/null # the machine's file, not one of the clone's
. /etc/os-release
if [ "${ID:-}" = debian ] && [ -n "${VERSION_ID:-}" ]; then
    version=$(dpkg-deb --field "$deb" Version)
    [[ "$version" == *+deb$VERSION_ID ]] || fail "its version $version does not name Debian $VERSION_ID"
fi
exit $status
