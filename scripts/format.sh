#!/usr/bin/env bash
# Formats the C and C++ sources with clang-format 19 (.clang-format: Qt's style at 100 columns).
# With --check it changes nothing and also lints the scripts: every shell script with ShellCheck
# (.shellcheckrc) and every Python file with flake8 (.flake8). It fails on any file that is not
# formatted and on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
# One version, named: another clang-format may lay the same code out differently. Both Debian 12
# and Debian 13 carry clang-format 19.
ensure_packages "${LINT_PACKAGES[@]}"
format=clang-format-19

mapfile -t sources < <(git ls-files '*.cpp' '*.h' '*.c')
if [ "${1:-}" != "--check" ]; then
    "$format" -i "${sources[@]}"
    exit 0
fi

status=0
"$format" --dry-run -Werror "${sources[@]}" || status=1
echo "${#sources[@]} C++ sources checked with $format"

# The scripts git tracks, by their ending, or by their #! line where the name has none (.ci/run).
shell=() python=()
while IFS= read -r file; do
    case ${file##*/} in
    *.sh) shell+=("$file") ;;
    *.py) python+=("$file") ;;
    *.*) ;;
    *)
        first=
        IFS= read -r first <"$file" || true
        case $first in
        '#!'*python*) python+=("$file") ;;
        '#!'*sh | '#!'*sh' '*) shell+=("$file") ;;
        esac
        ;;
    esac
done < <(git ls-files)
shellcheck --format=gcc "${shell[@]}" || status=1
flake8 "${python[@]}" || status=1
echo "${#shell[@]} shell scripts and ${#python[@]} Python files linted"
exit $status
