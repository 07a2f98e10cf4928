#!/usr/bin/env bash
# Renders the pictures' SVG sources into the PNG files the program is built with; the window
# icon's sizes also into raw 8-bit RGBA, which the program shows without decoding anything.
# Needs rsvg-convert (Debian package librsvg2-bin), ImageMagick and the Liberation fonts.
set -euo pipefail
cd "$(dirname "$0")"
# The sizes the build names, in the top CMakeLists.txt.
read -ra sizes <<<"$(sed -n 's/^set(ZELK_ICON_SIZES \(.*\))$/\1/p' ../CMakeLists.txt)"
for size in "${sizes[@]}"; do
    rsvg-convert -w "$size" -h "$size" zelk.svg -o "zelk-$size.png"
    [ "$size" -gt 96 ] || convert "zelk-$size.png" -depth 8 "RGBA:zelk-$size.rgba"
done
cp zelk-64.png zelk-32@2x.png
rsvg-convert -w 240 -h 50 banner.svg -o banner.png
rsvg-convert -w 480 -h 100 banner.svg -o banner@2x.png
for picture in globe envelope; do
    rsvg-convert -w 32 -h 32 "$picture.svg" -o "$picture.png"
    rsvg-convert -w 64 -h 64 "$picture.svg" -o "$picture@2x.png"
done
