#!/usr/bin/env bash
# Every check of Zelk, stage by stage: the sources' formatting and the scripts' lint; the debug
# build and its tests; what the Orca screen reader says of the program; the program on real
# desktops; the Debian package, checked by lintian and built twice to the same bits; the same
# four stages on the other supported Debian release, in a root of its own; zelk.exe for Windows
# (and, once, the static Qt it needs) with its tests under Wine, built twice to the same bits; a
# minute of fuzzing; coverage; each benchmark once; and every test again under AddressSanitizer
# and UndefinedBehaviorSanitizer.
# Each stage is timed and its output kept in build/stages/STAGE.log; the first stage that fails
# ends the run, which closes with a summary and that stage's output.
#
# Usage: scripts/test.sh [STAGE...]   with no stage, all of them in this order:
stages=(format dev screenreader desktops deb other-release windows fuzz coverage bench asan)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

# The debug or sanitizer build and its tests. Here everything a test needs is installed: a test
# that skipped did not run, and fails.
suite() {
    cmake --workflow --preset "$1" 2>&1 | tee "build/stages/$1-ctest.log"
    if grep -E '\*\*\*Skipped|Not Run' "build/stages/$1-ctest.log"; then
        echo "Tests skipped in the $1 build: everything they need should be installed" >&2
        return 1
    fi
}

stage_format() { bash scripts/format.sh --check; }
stage_dev() { suite dev; }
stage_screenreader() {
    cmake --preset dev >/dev/null
    cmake --build --preset dev
    ctest --preset screenreader
}
stage_desktops() {
    ensure_packages "${DESKTOP_PACKAGES[@]}"
    cmake --preset dev >/dev/null
    cmake --build --preset dev
    ctest --preset desktops
}
stage_deb() {
    bash scripts/package.sh --deb-only
    bash tests/packaging/reproducible.sh deb
}
# Debian 12 and 13 are both supported: on either, the dev, screen-reader, desktops and package
# stages run again on the other, in a root made from this machine's archive
# (scripts/debian-root.sh). Its stage logs are in build/RELEASE/stages/.
stage_other-release() {
    local other=trixie
    [ "$ZELK_DEBIAN" = bookworm ] || other=bookworm
    bash scripts/debian-root.sh "$other" -- bash scripts/test.sh dev screenreader desktops deb
}
stage_windows() {
    bash scripts/windows.sh
    bash tests/packaging/reproducible.sh windows
}
stage_fuzz() { bash scripts/fuzz.sh 30; }
stage_coverage() { bash scripts/coverage.sh; }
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

mkdir -p build/stages
summary=() failed=""
started=$SECONDS
for stage in "${stages[@]}"; do
    echo "== Stage $stage"
    begun=$SECONDS
    # In a subshell of its own, so that a stage that exits ends only itself; not as the test
    # of an if, where the shell would let a failing command go on.
    set +e
    (set -euo pipefail; "stage_$stage") 2>&1 | tee "build/stages/$stage.log"
    status=${PIPESTATUS[0]}
    set -e
    if [ "$status" -eq 0 ]; then
        result=passed
    else
        result=FAILED failed=$stage
    fi
    took=$((SECONDS - begun))
    summary+=("$(printf '  %-13s %-7s %3d min %02d s' "$stage" "$result" $((took / 60)) $((took % 60)))")
    [ -z "$failed" ] || break
done

echo
echo "== Summary"
printf '%s\n' "${summary[@]}"
for stage in "${stages[@]}"; do
    printf '%s\n' "${summary[@]}" | grep -q "^  $stage " || printf '  %-13s not run\n' "$stage"
done
took=$((SECONDS - started))
printf '  %-13s %-7s %3d min %02d s\n' all "$([ -z "$failed" ] && echo passed || echo FAILED)" \
    $((took / 60)) $((took % 60))
if [ -n "$failed" ]; then
    echo
    echo "== The output of the stage that failed, $failed (whole: build/stages/$failed.log)"
    tail -n 80 "build/stages/$failed.log"
    exit 1
fi
