#!/usr/bin/env bash
# Builds the Debian package build/release/zelk_<version>_<arch>.deb and checks it with lintian.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

ensure_packages "${BUILD_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"
cmake --preset release -DBUILD_TESTING=OFF >/dev/null
cmake --build --preset release
(cd build/release && cpack -G DEB >/dev/null)

deb=$(ls build/release/zelk_*.deb)
echo "Built $deb ($(stat -c %s "$deb") bytes)"
dpkg-deb --field "$deb" Depends | sed 's/^/Depends: /'
lintian --fail-on error "$deb"
