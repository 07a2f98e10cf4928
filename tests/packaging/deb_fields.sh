#!/usr/bin/env bash
# Checks what a package manager shows of the Debian package: its description and relations.
# Usage: deb_fields.sh DEB
set -euo pipefail
deb=$1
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
# Built on a Debian release, it says which: its dependencies are that release's.
# shellcheck source=/dev/null # the machine's file, not one of the clone's
. /etc/os-release
if [ "${ID:-}" = debian ] && [ -n "${VERSION_ID:-}" ]; then
    version=$(dpkg-deb --field "$deb" Version)
    [[ "$version" == *+deb$VERSION_ID ]] || fail "its version $version does not name Debian $VERSION_ID"
fi
exit $status
