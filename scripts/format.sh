#!/usr/bin/env bash
# Formats the C and C++ sources with clang-format 14 (.clang-format: Qt's style at 100 columns).
# With --check it changes nothing and fails on any file that is not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
# One version, named: another clang-format may lay the same code out differently.
ensure_packages clang-format-14 git
format=clang-format-14

mapfile -t sources < <(git ls-files '*.cpp' '*.h' '*.c')
if [ "${1:-}" = "--check" ]; then
    "$format" --dry-run -Werror "${sources[@]}"
    echo "${#sources[@]} sources formatted"
else
    "$format" -i "${sources[@]}"
fi
