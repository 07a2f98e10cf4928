#!/usr/bin/env bash
# Builds Zelk with coverage recording, runs every test, and prints the line and branch coverage
# of the program's own code. An HTML report goes to build/coverage/report/index.html.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" gcovr

cmake --preset coverage >/dev/null
# Counts from an earlier build would not match the new one; the build itself runs the tests
# once to list them.
[ -d build/coverage ] && find build/coverage -name '*.gcda' -delete
cmake --build --preset coverage
find build/coverage -name '*.gcda' -delete
ctest --preset coverage --output-on-failure >build/coverage/ctest.log \
    || { cat build/coverage/ctest.log; echo "Tests failed in the coverage build" >&2; exit 1; }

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
