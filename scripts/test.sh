#!/usr/bin/env bash
# Every check of Zelk, stage by stage: the sources' formatting and the scripts' lint; the debug
# build and its tests; the Debian package, checked by lintian and built three times to the same
# bits; coverage; every test again under AddressSanitizer and UndefinedBehaviorSanitizer; a
# minute of fuzzing; what the Orca screen reader says of the program; the program on real
# desktops; the same dev, screen-reader, desktops and package stages on the other supported
# Debian release, in a root of its own; zelk.exe for Windows (and, once, the static Qt it needs)
# with its tests under Wine, built twice more to the same bits; and each benchmark.
# The stages that only compile come first: meanwhile the other release's root and the Windows
# Qt's source are fetched in the background (their logs in build/stages/prepare-*.log), and the
# stages that need them, or that measure time, wait for them.
# Each stage is timed and its output kept in build/stages/STAGE.log; the first stage that fails
# ends the run, which closes with a summary and that stage's output. The run says at its start
# which stages it will run and how long each took here last time (or on a new machine), and at
# each stage, and every five minutes within one, where it is and about how long is left.
#
# Usage: scripts/test.sh [STAGE...]   with no stage, all of them in this order:
stages=(format dev deb coverage asan fuzz screenreader desktops other-release windows bench)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
cache=${ZELK_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zelk}

# The debug or sanitizer build and its tests. Here everything a test needs is installed: a test
# that skipped did not run, and fails.
suite() {
    cmake --workflow --preset "$1" 2>&1 | tee "build/stages/$1-ctest.log"
    if grep -E '\*\*\*Skipped|Not Run' "build/stages/$1-ctest.log"; then
        echo "Tests skipped in the $1 build: everything they need should be installed" >&2
        return 1
    fi
}

# What is made in the background while the first stages compile, and the stages that wait for
# it: downloading and unpacking needs the network and the disk more than the processors.
# Each in a process group of its own, which the run ends with it if it is still going.
declare -A preparing=()
prepare() {
    local name=$1
    shift
    rm -f "build/stages/prepare-$name.status"
    # shellcheck disable=SC2016 # expanded by the inner bash
    setsid bash -c '"${@:3}" >"$1" 2>&1 </dev/null; echo $? >"$2"' bash \
        "build/stages/prepare-$name.log" "build/stages/prepare-$name.status" "$@" &
    preparing[$name]=$!
}
# Waits for everything being prepared; fails with its log if any of it failed. A stage runs in
# a subshell, which cannot wait for its parent's children: it watches for the status file.
await() {
    local name status_file
    for name in "${!preparing[@]}"; do
        status_file="build/stages/prepare-$name.status"
        [ -f "$status_file" ] || echo "== Waiting for $name, made in the background"
        while [ ! -f "$status_file" ] && kill -0 "${preparing[$name]}" 2>/dev/null; do
            sleep 2
        done
        if [ "$(cat "$status_file" 2>/dev/null)" != 0 ]; then
            echo "Making $name in the background failed; its log, build/stages/prepare-$name.log:" >&2
            tail -n 40 "build/stages/prepare-$name.log" >&2
            return 1
        fi
        echo "== $name is ready (build/stages/prepare-$name.log)"
    done
}

stage_format() { bash scripts/format.sh --check; }
stage_dev() { suite dev; }
stage_screenreader() {
    await # what a screen reader hears is timed: nothing runs beside it
    cmake --preset dev >/dev/null
    cmake --build --preset dev
    ctest --preset screenreader
}
stage_desktops() {
    await # the desktops' timings are measured: nothing runs beside them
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
    await
    bash scripts/debian-root.sh "$OTHER_RELEASE" -- bash scripts/test.sh dev screenreader desktops deb
}
stage_windows() {
    await
    bash scripts/windows.sh
    bash tests/packaging/reproducible.sh windows
}
stage_fuzz() { bash scripts/fuzz.sh 30; }
stage_coverage() { bash scripts/coverage.sh; }
stage_bench() {
    await
    bash scripts/bench.sh --quick
}
stage_asan() { suite asan; }

# How long each stage takes on a new two-core machine with nothing cached, in seconds: the
# estimate until a stage has passed on this machine, whose time is then kept (in the cache
# folder, per release) and shown instead.
declare -A first_run=([format]=15 [dev]=185 [screenreader]=120 [desktops]=180 [deb]=250
                      [other-release]=1230 [windows]=2350 [fuzz]=75 [coverage]=330 [bench]=210
                      [asan]=265)
times=$cache/stage-times-$ZELK_DEBIAN
declare -A took_last=()
if [ -f "$times" ]; then
    while read -r stage seconds; do
        [ -n "${first_run[$stage]:-}" ] && took_last[$stage]=$seconds
    done <"$times"
fi
estimate() { echo "${took_last[$1]:-${first_run[$1]}}"; }
minutes() { printf '%d min %02d s' $(($1 / 60)) $(($1 % 60)); }
# The estimate of the stages from the Nth (counted from 0) to the last.
left_from() {
    local seconds=0 i
    for ((i = $1; i < ${#stages[@]}; i++)); do seconds=$((seconds + $(estimate "${stages[$i]}"))); done
    echo "$seconds"
}

all_stages=("${stages[@]}")
[ $# -gt 0 ] && stages=("$@")
for stage in "${stages[@]}"; do
    declare -F "stage_$stage" >/dev/null \
        || { echo "no stage '$stage'; the stages: ${all_stages[*]}" >&2; exit 2; }
done
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}" \
    "${SCREEN_READER_PACKAGES[@]}"

mkdir -p build/stages "$cache"
echo "== To run: ${#stages[@]} of the ${#all_stages[@]} stages, about $(minutes "$(left_from 0)") in all:"
for stage in "${stages[@]}"; do
    if [ -n "${took_last[$stage]:-}" ]; then
        printf '  %-13s %s here last time\n' "$stage" "$(minutes "${took_last[$stage]}")"
    else
        printf '  %-13s about %s (a new machine'"'"'s time)\n' "$stage" "$(minutes "${first_run[$stage]}")"
    fi
done

# The other release's root and the Windows Qt's source, from the start, in the background. The
# root's maker installs its own tools first, so that no two installs on this machine meet.
wanted() { printf '%s\n' "${stages[@]}" | grep -qx "$1"; }
if wanted other-release || { wanted windows && [ "$ZELK_DEBIAN" = "$OLDER_RELEASE" ]; }; then
    ensure_packages debootstrap debian-archive-keyring util-linux
fi
if wanted windows; then
    [ "$ZELK_DEBIAN" = "$OLDER_RELEASE" ] || ensure_packages cmake ninja-build qt6-base-dev \
        g++-mingw-w64-x86-64-posix dpkg-dev xz-utils
    prepare windows-qt-source bash scripts/windows-qt.sh --source-only
fi
if wanted other-release; then
    prepare "$OTHER_RELEASE-root" bash scripts/debian-root.sh "$OTHER_RELEASE"
fi

summary=() failed=""
started=$SECONDS
for i in "${!stages[@]}"; do
    stage=${stages[$i]}
    echo "== Stage $((i + 1)) of ${#stages[@]}: $stage, about $(minutes "$(estimate "$stage")");" \
         "about $(minutes "$(left_from "$i")") left in all"
    begun=$SECONDS
    # Every five minutes within a stage, a line that says the run goes on.
    (
        while sleep 300 >/dev/null 2>&1; do
            in=$((SECONDS - begun))
            left=$(($(left_from "$i") - in))
            [ "$left" -ge 60 ] || left=60
            echo "== Still in stage $((i + 1)) of ${#stages[@]}, $stage: $(minutes "$in") so far;" \
                 "about $(minutes "$left") left in all"
        done
    ) 2>/dev/null & # not the shell's "Terminated" when its sleep is ended below
    ticker=$!
    # In a subshell of its own, so that a stage that exits ends only itself; not as the test
    # of an if, where the shell would let a failing command go on.
    set +e
    (set -euo pipefail; "stage_$stage") 2>&1 | tee "build/stages/$stage.log"
    status=${PIPESTATUS[0]}
    set -e
    # Its sleep first: a sleep that fails ends the loop, and none is left behind.
    pkill -P "$ticker" sleep 2>/dev/null || true
    kill "$ticker" 2>/dev/null || true
    wait "$ticker" 2>/dev/null || true
    took=$((SECONDS - begun))
    if [ "$status" -eq 0 ]; then
        result=passed
        took_last[$stage]=$took
        for done_stage in "${!took_last[@]}"; do
            echo "$done_stage ${took_last[$done_stage]}"
        done | sort >"$times"
    else
        result=FAILED failed=$stage
    fi
    summary+=("$(printf '  %-13s %-7s %3d min %02d s' "$stage" "$result" $((took / 60)) $((took % 60)))")
    [ -z "$failed" ] || break
done
# Nothing made in the background outlives the run.
for pid in "${preparing[@]}"; do
    kill -- "-$pid" 2>/dev/null || true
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
