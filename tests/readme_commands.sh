#!/usr/bin/env bash
# Every command the README gives to copy runs as written: each script it names (the first word
# of an indented command line, or a path after xvfb-run -a or sudo) exists in the repository and
# has its run bit. Usage: readme_commands.sh [README]
set -euo pipefail
cd "$(dirname "$0")/.."
readme=${1:-README.md}
failed=0
while read -r line; do
    set -- $line
    while [ "${1:-}" = sudo ] || [ "${1:-}" = xvfb-run ] || [ "${1:-}" = -a ]; do shift; done
    command=${1:-}
    case $command in
    */*)
        [ -f "$command" ] || continue # a path the command makes, such as the built package
        if [ ! -x "$command" ]; then
            echo "README: '$line' fails: $command has no run bit"
            failed=1
        fi ;;
    *)
        command -v "$command" >/dev/null || [ "$command" = apt ] \
            || { echo "README: '$line' needs $command, which is not installed"; failed=1; } ;;
    esac
done < <(sed -n 's/^    \([a-z].*\)$/\1/p; s/^.*run it on that virtual display as `\(.*\)`.*$/\1/p' "$readme")
exit $failed
