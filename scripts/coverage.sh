#!/usr/bin/env bash
# Builds Zelk with coverage recording, runs every test, and prints the line and branch coverage
# of the program's own code. An HTML report goes to build/coverage/report/index.html.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" gcovr

# Counts from an earlier build would not match the new one.
[ -d build/coverage ] && find build/coverage -name '*.gcda' -delete
# A failing test fails the script, with its output.
cmake --workflow --preset coverage

# Only the program's own folders; the branches the compiler adds for exceptions are left out.
filters=(--root . --object-directory build/coverage --exclude-directories 'build/coverage/CMakeFiles'
         --filter 'conversion/' --filter 'converter/' --filter 'about/' --filter 'app/'
         --filter 'translations/' --filter 'accessibility/' --filter 'ui/'
         --exclude-throw-branches --exclude-unreachable-branches)
mkdir -p build/coverage/report
gcovr "${filters[@]}" --html-details build/coverage/report/index.html
echo "== Lines"
gcovr "${filters[@]}"
echo "== Branches"
gcovr "${filters[@]}" --branches --print-summary
