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
# The same commit gives the same package: every date in it is the last commit's.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || date +%s)
    export SOURCE_DATE_EPOCH
fi
cmake --preset release -DBUILD_TESTING=OFF >/dev/null
cmake --build --preset release
(cd build/release && cpack -G DEB >/dev/null)

deb=$(ls build/release/zelk_*.deb)
echo "Built $deb ($(stat -c %s "$deb") bytes)"
dpkg-deb --field "$deb" Depends Recommends
lintian --fail-on error "$deb"
bash tests/packaging/deb_fields.sh "$deb"
[ "${1:-}" = "--deb-only" ] || bash scripts/windows.sh --no-tests
