#!/usr/bin/env bash
# Builds the packages of the current commit twice, from two clones in different folders one
# after the other, the second in a longer folder, a year and more later, in another time zone,
# locale and umask, with more parallel jobs; fails unless each package is the same to the bit in
# both. diffoscope shows what differs.
# Usage: reproducible.sh deb      the Debian package
#        reproducible.sh windows  zelk.exe, its zip and its installer
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/packages.sh
[ "${1:-}" = windows ] && windows_on_newer_release tests/packaging/reproducible.sh "$@"
case ${1:-} in
deb) build_command=(bash scripts/package.sh --deb-only)
     artefacts=("build/release/zelk_*.deb") ;;
windows) build_command=(bash scripts/windows.sh --packages-only)
         artefacts=(build/windows/bin/zelk.exe "build/windows/zelk-*-windows-x64.zip"
                    "build/windows/zelk-*-windows-x64-setup.exe") ;;
*) echo "usage: $0 deb|windows" >&2; exit 2 ;;
esac
ensure_packages "${REPRODUCIBLE_PACKAGES[@]}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The second build's locale, German: made here if the machine does not have it. A build that
# silently fell back to C would prove nothing about the locale.
other_locale=de_DE.UTF-8
if ! locale -a | grep -qix 'de_DE.utf8'; then
    # 1 means made, with warnings; anything else, not made.
    status=0
    localedef -i "${other_locale%%.*}" -c -f UTF-8 "$other_locale" || status=$?
    if [ "$status" -gt 1 ]; then
        echo "could not make the locale $other_locale (localedef: status $status)" >&2
        exit 1
    fi
fi
if [ "$(LC_ALL=$other_locale locale charmap 2>&1)" != UTF-8 ]; then
    echo "the locale $other_locale does not work here: $(LC_ALL=$other_locale locale charmap 2>&1)" >&2
    exit 1
fi

# Both from the commit checked out now, whatever is committed meanwhile.
commit=$(git rev-parse HEAD)
build() {
    local copy=$1
    git clone -q --no-hardlinks . "$work/$copy"
    git -C "$work/$copy" checkout -q "$commit"
    (cd "$work/$copy" && "${build_command[@]}" >"$work/build.log" 2>&1) \
        || { tail -n 40 "$work/build.log" >&2; exit 1; }
}
# shellcheck disable=SC2030 # each build's environment is its own, gone with its subshell
(export TZ=UTC LC_ALL=C.UTF-8 CMAKE_BUILD_PARALLEL_LEVEL=2 && umask 022 && build first)
second="second/a/longer/folder"
today=$(date +%s)
# shellcheck disable=SC2031 # as above: the first build's environment is not the second's
(export TZ=Pacific/Kiritimati LC_ALL=$other_locale CMAKE_BUILD_PARALLEL_LEVEL=3 \
        FAKETIME=+400d NO_FAKE_STAT=1 LD_PRELOAD=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1 \
        && umask 077 && date +%s >"$work/second-clock" && build "$second")
# The clock the second build saw, read under the same preload: a faketime that did not load
# leaves it at today, and the year between the builds would be claimed but not made.
days_later=$(( ($(cat "$work/second-clock") - today) / 86400 ))
if [ "$days_later" -lt 400 ]; then
    echo "the second build's clock was $days_later days ahead, not 400: faketime did not take" >&2
    exit 1
fi
echo "second build: in a longer folder, $days_later days later, TZ=Pacific/Kiritimati" \
     "LC_ALL=$other_locale, umask 077, 3 jobs"

status=0
for artefact in "${artefacts[@]}"; do
    # shellcheck disable=SC2086 # the artefact's name is a pattern, to be expanded
    first=$(ls "$work"/first/$artefact)
    # shellcheck disable=SC2086 # as above
    other=$(ls "$work/$second"/$artefact)
    sha256sum "$first" "$other" | sed "s#$work/##"
    if ! cmp -s "$first" "$other"; then
        echo "$(basename "$first"): the two builds of ${commit:0:7} differ." >&2
        { diffoscope --text - "$first" "$other" | head -n 60 >&2; } || true
        status=1
    fi
done
exit $status
