#!/usr/bin/env bash
# Builds the optimised program with its benchmarks and runs them: the conversions and a
# keystroke (Google Benchmark, offscreen), then start-up, memory and the first About window
# against a bare Qt window (under Xvfb), and writes the figures into docs/performance.md. With
# --quick the conversions and keystrokes run once, briefly, and start-up ten times, enough for the
# median peak memory it checks, and it writes nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

ensure_packages "${BUILD_PACKAGES[@]}" libbenchmark-dev valgrind xvfb xauth python3

quick=false
[ "${1:-}" = "--quick" ] && quick=true

cmake --preset bench >/dev/null
cmake --build --preset bench

echo "== Conversions and keystrokes"
if $quick; then
    build/bench/bench/micro_bench --benchmark_min_time=0.01
else
    build/bench/bench/micro_bench --benchmark_repetitions=10 --benchmark_report_aggregates_only=true \
        --benchmark_out=build/bench/micro.json --benchmark_out_format=json
fi

echo "== Start-up, memory and the About window"
if $quick; then
    xvfb-run -a -s "-screen 0 1280x800x24" python3 bench/startup.py build/bench/bench --runs 10
else
    # A full run leaves its figures in docs/performance.md.
    xvfb-run -a -s "-screen 0 1280x800x24" python3 bench/startup.py build/bench/bench --runs 30 \
        --write-figures docs/performance.md --micro build/bench/micro.json
fi
