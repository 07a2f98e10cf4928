#!/usr/bin/env bash
# Differential fuzzing of the conversions: replays the committed seed corpus, then fuzzes each
# target for a while (default 30 seconds each; a longer run: scripts/fuzz.sh 600).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
seconds=${1:-30}

ensure_packages "${FUZZ_PACKAGES[@]}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

for target in read write; do
    binary=build/fuzz/tests/fuzz/fuzz_$target
    seeds=tests/fuzz/corpus/$target
    work=build/fuzz/corpus-$target # grows across runs; the seeds stay as committed
    findings=build/fuzz/findings-$target
    mkdir -p "$work" "$findings"
    seed_files=("$seeds"/*)
    echo "== fuzz_$target: replaying ${#seed_files[@]} seeds"
    "$binary" -runs=0 "$seeds" 2>&1 | tail -n 1
    echo "== fuzz_$target: fuzzing for $seconds s"
    status=0
    "$binary" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
        -artifact_prefix="$findings/" "$work" "$seeds" >"$findings.log" 2>&1 || status=$?
    grep -E '^(stat::number_of_executed_units|Done|==[0-9]+==|.*disagree|.*gave failure)' \
        "$findings.log" || true
    if [ -n "$(ls -A "$findings")" ]; then
        echo "fuzz_$target found inputs that fail, in $findings" >&2
        exit 1
    fi
    # Only the time limit may end a run: a crash, a leak, an out-of-memory or a timeout fails.
    if [ "$status" -ne 0 ]; then
        tail -n 30 "$findings.log" >&2
        echo "fuzz_$target stopped with status $status (log: $findings.log)" >&2
        exit 1
    fi
done
