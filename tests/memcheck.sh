#!/usr/bin/env bash
# Runs a program under valgrind's memcheck: any invalid read or write, use of uninitialised
# memory or definite leak fails it. Skips (77) where valgrind is missing.
set -euo pipefail
if ! command -v valgrind >/dev/null; then
    echo "SKIP: valgrind is not installed (Debian package valgrind)"
    exit 77
fi
exec valgrind --tool=memcheck --error-exitcode=99 --leak-check=full \
    --show-leak-kinds=definite --errors-for-leak-kinds=definite --num-callers=30 "$@"
