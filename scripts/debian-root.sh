#!/usr/bin/env bash
# A Debian root of another release, to build and test Zelk there from this clone: made with
# debootstrap from the machine's own Debian archive, with every package the scripts name for that
# release installed, and kept outside the clone, in a folder named after the release and its
# package list. A root more than a week old is brought up to date before it is used.
#
# Usage: scripts/debian-root.sh RELEASE                 makes the root; prints its folder
#        scripts/debian-root.sh RELEASE -- COMMAND...   runs COMMAND there, in this clone
#
# RELEASE is a codename (scripts/packages.sh names the two). COMMAND runs as root in the root, in
# this clone at the same path, with the clone's build/ folder replaced by build/RELEASE/ so that
# the two releases' builds never mix; the cache folder is there at its own path too. The mounts
# are the command's own (a mount namespace of its own): they end with it, however it ends. While
# a command runs in a root, the root is locked, shared: another run may use it too, but none
# brings it up to date, replaces or deletes it until the command ends.
set -euo pipefail
cd "$(dirname "$0")/.."
clone=$PWD

release=${1:?usage: $0 RELEASE [-- COMMAND...]}
shift
if [ $# -gt 0 ]; then
    [ "$1" = "--" ] || { echo "usage: $0 RELEASE [-- COMMAND...]" >&2; exit 2; }
    shift
fi
[ "$(id -u)" -eq 0 ] || { echo "making and entering a Debian root needs root" >&2; exit 1; }

source scripts/packages.sh
ensure_packages debootstrap debian-archive-keyring util-linux

# What the stages run in a root need, named as that release names it: the other-release stage's
# (the dev, screen-reader, desktops and package stages, with the package's reproducibility
# check), and in a root of the newer release the Windows build's too. The fuzzing, coverage,
# bench and format stages run on the machine's own release only, so a change to what they
# need leaves the roots as they are.
mapfile -t packages < <(ZELK_DEBIAN=$release bash -c '
    source scripts/packages.sh
    printf "%s\n" git ca-certificates "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" \
        "${PACKAGE_PACKAGES[@]}" "${SCREEN_READER_PACKAGES[@]}" "${DESKTOP_PACKAGES[@]}" \
        "${REPRODUCIBLE_PACKAGES[@]}"
    [ "$ZELK_DEBIAN" != "$NEWER_RELEASE" ] || printf "%s\n" "${WINDOWS_PACKAGES[@]}"' | sort -u)

# The machine's own Debian archive and its security archive, for the other release: each
# configured source whose suites are this release's, with the release's codename changed.
sources() {
    local host=$ZELK_DEBIAN
    local file
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -e "$file" ] || continue
        awk -v host="$host" -v release="$release" '
            function flush() {
                if (uris != "" && suites != "")
                    print "Types: deb\nURIs: " uris "\nSuites: " suites "\nComponents: main\n"
                uris = ""; suites = ""; keep = 0
            }
            /^[[:space:]]*$/ { flush(); next }
            /^URIs:/ { uris = $2 }
            /^Suites:/ {
                suites = ""
                for (i = 2; i <= NF; i++)
                    if ($i ~ "^" host "(-|$)") {
                        sub("^" host, release, $i)
                        suites = suites (suites == "" ? "" : " ") $i
                    }
            }
            END { flush() }' "$file"
    done
    if [ -f /etc/apt/sources.list ]; then
        awk -v host="$host" -v release="$release" '
            $1 == "deb" && $3 ~ "^" host "(-|$)" {
                sub("^" host, release, $3)
                print "Types: deb\nURIs: " $2 "\nSuites: " $3 "\nComponents: main\n"
            }' /etc/apt/sources.list
    fi
}
sources_text=$(sources)
mirror=$(printf '%s\n' "$sources_text" | awk '/^URIs:/ { uri = $2 } /^Suites:/ && $2 == "'"$release"'" { print uri; exit }')
[ -n "$mirror" ] || { echo "no Debian archive for $release among the machine's apt sources" >&2; exit 1; }

key=$( { echo "$release"; printf '%s\n' "${packages[@]}"; } | sha256sum | cut -c1-12)
cache=${ZELK_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zelk}
root=$cache/debian-$release-$key

# Runs a command in the root with the system folders it needs, in a mount namespace of its own.
# Arguments: the root; the clone to bind at its own path and the folder to bind as its build/
# (both empty: neither); then the command. The environment is a clean one.
enter() {
    local target=$1 clone_folder=$2 build_folder=$3
    shift 3
    # shellcheck disable=SC2016 # the script is the inner bash's, which expands its own arguments
    unshare --mount --propagation private -- bash -euo pipefail -c '
        root=$1 clone=$2 build=$3 cache=$4
        shift 4
        mount -t proc proc "$root/proc"
        mount --rbind /sys "$root/sys"
        mount --rbind /dev "$root/dev"
        mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
        mount -t tmpfs -o mode=755 tmpfs "$root/run"
        cp /etc/resolv.conf "$root/etc/resolv.conf"
        if [ -n "$clone" ]; then
            mkdir -p "$root$clone" "$build" "$root$cache"
            mount --bind "$clone" "$root$clone"
            mount --bind "$build" "$root$clone/build"
            mount --bind "$cache" "$root$cache"
        fi
        cd "$root"
        exec chroot "$root" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" LANG=C.UTF-8 \
            PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
            ZELK_CACHE="$cache" ${CI:+CI=$CI} \
            bash -c "cd \"\${1:-/}\" && shift && exec \"\$@\"" bash "$clone" "$@"
    ' bash "$target" "$clone_folder" "$build_folder" "$cache" "$@"
}

make_root() {
    local work=$cache/work-debian-$release-$key
    # A root made for an older package list is the start of the new one: the packages it lacks
    # are installed below, which takes minutes where a new root would take a quarter of an hour.
    local previous
    previous=$(find "$cache" -maxdepth 2 -path "$cache/debian-$release-*/.debootstrapped" \
               -printf '%h\n' -quit)
    if [ ! -f "$work/.debootstrapped" ] && [ -n "$previous" ]; then
        echo "== Debian $release root: starting from $previous" >&2
        rm -rf "$work"
        mv "$previous" "$work"
    fi
    if [ ! -f "$work/.debootstrapped" ]; then
        rm -rf "$work"
        mkdir -p "$work"
        echo "== Debian $release root: debootstrap from $mirror" >&2
        debootstrap --variant=minbase "$release" "$work" "$mirror" >"$cache/debootstrap-$release.log" 2>&1 \
            || { tail -n 20 "$cache/debootstrap-$release.log" >&2
                 echo "debootstrap of $release failed; see $cache/debootstrap-$release.log" >&2; exit 1; }
        rm -f "$work/etc/apt/sources.list"
        printf '%s\n' "$sources_text" >"$work/etc/apt/sources.list.d/debian.sources"
        # Packages never start services in the root.
        printf '#!/bin/sh\nexit 101\n' >"$work/usr/sbin/policy-rc.d"
        chmod 755 "$work/usr/sbin/policy-rc.d"
        touch "$work/.debootstrapped"
    fi
    echo "== Debian $release root: installing ${#packages[@]} packages" >&2
    enter "$work" "" "" bash -c 'export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq && apt-get install -y -qq --no-install-recommends "$@" >/dev/null' \
        bash "${packages[@]}" >"$cache/root-$release.log" 2>&1 9>&- \
        || { tail -n 20 "$cache/root-$release.log" >&2
             echo "installing the packages in the $release root failed; see $cache/root-$release.log" >&2; exit 1; }
    date +%s >"$work/.refreshed"
    # An older root of the same release goes: only the current package list is kept.
    rm -rf "$cache"/debian-"$release"-*
    mv "$work" "$root"
}

ready() {
    [ -f "$root/.refreshed" ] && [ $(( $(date +%s) - $(cat "$root/.refreshed") )) -le $((7 * 24 * 3600)) ]
}

mkdir -p "$cache"
# Every run that uses a root of this release holds its lock shared; making, updating or
# replacing one needs it alone.
exec 9>"$cache/debian-$release.lock"
flock -s 9
if ! ready; then
    flock -u 9
    flock 9
    if [ ! -f "$root/.refreshed" ]; then
        make_root
    elif ! ready; then
        echo "== Debian $release root: bringing it up to date" >&2
        enter "$root" "" "" bash -c 'export DEBIAN_FRONTEND=noninteractive
            apt-get update -qq && apt-get upgrade -y -qq >/dev/null' >"$cache/root-$release.log" 2>&1 9>&- \
            || { tail -n 20 "$cache/root-$release.log" >&2; echo "updating the $release root failed" >&2; exit 1; }
        date +%s >"$root/.refreshed"
    fi
    flock -s 9
fi

if [ $# -eq 0 ]; then
    echo "$root"
    exit 0
fi
mkdir -p "build/$release"
# The lock stays with this script, which waits for the command: not with the command, whose
# leftover daemons would keep it.
enter "$root" "$clone" "$clone/build/$release" "$@" 9>&-
