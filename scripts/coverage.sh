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

# What only a desktop session runs (the compositor's bell, the platform's choice on GNOME) counts
# from the desktops test, run again on this build where the desktops stage has installed what it
# needs.
if command -v gnome-shell >/dev/null && command -v sway >/dev/null \
        && command -v kwin_wayland >/dev/null; then
    ctest --preset coverage-desktops
else
    echo "== No desktop sessions here (the desktops stage installs them): their code is not counted"
fi

# Only the program's own folders; the branches the compiler adds for exceptions are left out.
filters=(--root . --object-directory build/coverage --exclude-directories 'build/coverage/CMakeFiles'
         --filter 'conversion/' --filter 'converter/' --filter 'about/' --filter 'app/'
         --filter 'translations/' --filter 'accessibility/' --filter 'ui/' --filter 'desktop/'
         --exclude-throw-branches --exclude-unreachable-branches)
mkdir -p build/coverage/report
gcovr "${filters[@]}" --html-details build/coverage/report/index.html
echo "== Lines"
gcovr "${filters[@]}"
echo "== Branches"
gcovr "${filters[@]}" --branches --print-summary
