#!/usr/bin/env bash
# Builds the Debian package build/release/zelk_<version>_<arch>.deb and checks it with lintian;
# then, unless given --deb-only, zelk.exe with its portable zip and installer for Windows
# (build/windows/, see scripts/windows.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

ensure_packages "${BUILD_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"
# The package's files and folders take their modes from the umask, as with dpkg-buildpackage:
# the same modes whoever builds it.
umask 022
use_commit_date
# A package left by an earlier version would be taken for this one.
rm -f build/release/zelk_*.deb
cmake --workflow --preset release >/dev/null

deb=$(ls build/release/zelk_*.deb)
echo "Built $deb ($(stat -c %s "$deb") bytes)"
dpkg-deb --field "$deb" Depends Recommends
lintian --fail-on error "$deb"
mapfile -t modules <build/release/packaging/packaged-modules
bash tests/packaging/deb_fields.sh "$deb" "${modules[@]}"
[ "${1:-}" = "--deb-only" ] || bash scripts/windows.sh --no-tests
