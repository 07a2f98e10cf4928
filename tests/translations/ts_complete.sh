#!/usr/bin/env bash
# Every translation file is complete and current: lrelease finds nothing unfinished, nothing
# obsolete or vanished is kept, and lupdate run over the sources finds nothing to add or change.
# Usage: ts_complete.sh LUPDATE LRELEASE TS_FILE... -- SOURCE...
set -euo pipefail
lupdate=$1 lrelease=$2
shift 2
ts_files=()
while [ "$1" != "--" ]; do ts_files+=("$1"); shift; done
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
for ts in "${ts_files[@]}"; do
    name=$(basename "$ts")
    report=$("$lrelease" "$ts" -qm "$work/${name%.ts}.qm")
    if ! grep -q ' 0 unfinished' <<<"$report"; then
        echo "$name: $report"
        failed=1
    fi
    if grep -nE 'type="(unfinished|obsolete|vanished)"' "$ts"; then
        echo "$name: holds unfinished, obsolete or vanished messages"
        failed=1
    fi
    cp "$ts" "$work/$name"
    "$lupdate" -silent -no-obsolete -locations none "$@" -ts "$work/$name"
    if ! diff -u "$ts" "$work/$name"; then
        echo "$name: out of date with the sources; run: cmake --build --preset dev --target update_translations"
        failed=1
    fi
done
exit $failed
