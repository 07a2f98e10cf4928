#!/usr/bin/env bash
# Formats the C++ sources with clang-format (.clang-format: Qt's style at 100 columns).
# With --check it changes nothing and fails on any file that is not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages clang-format git

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--check" ]; then
    clang-format --dry-run -Werror "${sources[@]}"
    echo "${#sources[@]} sources formatted"
else
    clang-format -i "${sources[@]}"
fi
