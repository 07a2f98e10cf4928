#!/usr/bin/env bash
# Every check of Zelk, stage by stage: the sources' formatting; the debug build and its tests;
# what the Orca screen reader says of the program; the Debian package, checked by lintian and
# built twice to the same bits; zelk.exe for Windows (and, once, the static Qt it needs) with
# its tests under Wine, built twice to the same bits; a minute of fuzzing; coverage; each
# benchmark once; and every test again under AddressSanitizer and UndefinedBehaviorSanitizer.
#
# Usage: scripts/test.sh [STAGE...]   with no stage, all of them in this order:
stages=(format dev screenreader desktops deb windows fuzz coverage bench asan)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

# The debug or sanitizer build and its tests. Here everything a test needs is installed: a test
# that skipped did not run, and fails.
suite() {
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1"
    ctest --preset "$1" | tee "build/$1/ctest.log"
    if grep -E '\*\*\*Skipped|Not Run' "build/$1/ctest.log"; then
        echo "Tests skipped in the $1 build: everything they need should be installed" >&2
        exit 1
    fi
}

stage_format() { bash scripts/format.sh --check; }
stage_dev() { suite dev; }
stage_screenreader() {
    cmake --preset dev >/dev/null
    cmake --build --preset dev
    ctest --preset screenreader
}
stage_desktops() { bash tests/desktops/run.sh; }
stage_deb() {
    bash scripts/package.sh --deb-only
    bash tests/packaging/reproducible.sh deb
}
stage_windows() {
    bash scripts/windows.sh
    bash tests/packaging/reproducible.sh windows
}
stage_fuzz() { bash scripts/fuzz.sh 30; }
stage_coverage() { bash scripts/coverage.sh | tail -n 3; }
stage_bench() { bash scripts/bench.sh --quick; }
stage_asan() { suite asan; }

all_stages=("${stages[@]}")
[ $# -gt 0 ] && stages=("$@")
for stage in "${stages[@]}"; do
    declare -F "stage_$stage" >/dev/null \
        || { echo "no stage '$stage'; the stages: ${all_stages[*]}" >&2; exit 2; }
done
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}" \
    "${SCREEN_READER_PACKAGES[@]}"
for stage in "${stages[@]}"; do
    echo "== Stage $stage"
    "stage_$stage"
done
