#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR and checks what a desktop sees of it: the desktop
# entry, the AppStream data and the icons; and that the modules the program loads are there.
# Usage: validate_install.sh BUILD_DIR APP_ID RELEASE ICON_SIZES MODULES LANGUAGE...
#   RELEASE: the AppStream release, such as 2.3; ICON_SIZES: the icon's sizes in pixels, as
#   "16 32"; MODULES: the modules' paths under the prefix, as "lib/zelk/modules/libx.so", or
#   "" where the build has none; LANGUAGE: each language Zelk speaks, as de.
set -euo pipefail
build=$1 id=$2 release=$3 icon_sizes=$4 module_paths=$5
shift 5
languages=("$@")
[ ${#languages[@]} -gt 0 ] || { echo "no languages given" >&2; exit 2; }
for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null

status=0
expect() { [ -e "$root/usr/$1" ] || { echo "missing: /usr/$1"; status=1; }; }
expect bin/zelk
expect "share/applications/$id.desktop"
expect "share/metainfo/$id.metainfo.xml"
expect "share/icons/hicolor/scalable/apps/$id.svg"
read -ra sizes <<<"$icon_sizes"
for size in "${sizes[@]}"; do expect "share/icons/hicolor/${size}x$size/apps/$id.png"; done
# The Wayland bell is a module the program loads from where it is installed.
read -ra modules <<<"$module_paths"
for module in "${modules[@]}"; do expect "$module"; done
expect share/man/man1/zelk.1.gz
expect share/doc/zelk/copyright

desktop-file-validate "$root/usr/share/applications/$id.desktop" || status=1
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" || status=1
grep -qF "<release version=\"$release\"" "$root/usr/share/metainfo/$id.metainfo.xml" \
    || { echo "the AppStream release is not $release"; status=1; }
zcat "$root/usr/share/man/man1/zelk.1.gz" | grep -qF "\"Zelk $release\"" \
    || { echo "the manual page is not of Zelk $release"; status=1; }
# The desktop shows the entry and the software centre the description in the user's language.
# Every language's keywords hold "hex", as people search for it.
for language in "${languages[@]}"; do
    for key in GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=." "$root/usr/share/applications/$id.desktop" \
            || { echo "the desktop entry has no $key in $language"; status=1; }
    done
    grep -q "^Keywords\[$language\]=\(.*;\)\?hex;" "$root/usr/share/applications/$id.desktop" \
        || { echo "the desktop entry's keywords in $language lack hex"; status=1; }
    for element in summary p caption; do
        [ "$(grep -c "<$element xml:lang=\"$language\">" "$root/usr/share/metainfo/$id.metainfo.xml")" \
            -ge 1 ] || { echo "the AppStream data has no $element in $language"; status=1; }
    done
done
exit $status
