#!/usr/bin/env bash
# Draws the program's icon files from assets/icons/melodeck.svg with ImageMagick: the six
# PNG sizes that every window of the program shows, and the Windows icon group built from
# them. The files are checked in; run this after changing the drawing.
set -euo pipefail
icons="$(cd "$(dirname "${BASH_SOURCE[0]}")/../assets/icons" && pwd)"
pngs=()
for size in 16 24 32 48 64 256; do
  convert -background none -density 384 "$icons/melodeck.svg" -resize "${size}x${size}" -strip \
    "PNG32:$icons/melodeck-$size.png"
  pngs+=("$icons/melodeck-$size.png")
done
convert "${pngs[@]}" "$icons/melodeck.ico"
