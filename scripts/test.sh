#!/usr/bin/env bash
# Checks the sources' formatting; builds Zelk with warnings as errors and runs every test;
# listens to the program through the Orca screen reader;
# builds the Debian package, checks it with lintian and that two builds of it are identical;
# builds zelk.exe for Windows (and, once, the static Qt it needs) and tests it under Wine, and
# checks that two builds of zelk.exe, its zip and its installer are identical;
# fuzzes the conversions for a minute; measures the tests' coverage; runs each benchmark once;
# then builds Zelk again with AddressSanitizer and UndefinedBehaviorSanitizer and runs every
# test once more.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}" \
    "${SCREEN_READER_PACKAGES[@]}"

run_suite() {
    echo "== $1 build"
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1"
    ctest --preset "$1" | tee "build/$1/ctest.log"
    # Here everything a test needs is installed: a test that skipped did not run, and fails.
    if grep -E '\*\*\*Skipped|Not Run' "build/$1/ctest.log"; then
        echo "Tests skipped in the $1 build: everything they need should be installed" >&2
        exit 1
    fi
}

echo "== Formatting"
bash scripts/format.sh --check
run_suite dev
echo "== What a screen reader user hears (Orca)"
/usr/bin/python3 tests/accessibility/screenreader.py build/dev/app/zelk
echo "== Debian package"
bash scripts/package.sh --deb-only
echo "== The Debian package, built twice, is the same to the bit"
bash tests/packaging/reproducible.sh deb
echo "== Windows: zelk.exe, its zip and installer, and every test under Wine"
bash scripts/windows.sh
echo "== zelk.exe, the zip and the installer, built twice, are the same to the bit"
bash tests/packaging/reproducible.sh windows
echo "== Differential fuzzing of the conversions"
bash scripts/fuzz.sh 30
echo "== Coverage"
bash scripts/coverage.sh | tail -n 3
echo "== Benchmarks, once each"
bash scripts/bench.sh --quick
run_suite asan
