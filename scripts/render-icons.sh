#!/usr/bin/env bash
# Renders the PNG sizes of the application icon from data/icons/ktcmt.svg
# (rsvg-convert, Debian package librsvg2-bin). The PNGs are committed, so
# building needs no SVG renderer; run this after changing the SVG.
set -euo pipefail
cd "$(dirname "$0")/.."
svg=data/icons/ktcmt.svg
for size in 16 22 24 32 48 64 128 256; do
  out=data/icons/hicolor/${size}x${size}/apps/ktcmt.png
  mkdir -p "$(dirname "$out")"
  rsvg-convert --width "$size" --height "$size" --output "$out" "$svg"
done
