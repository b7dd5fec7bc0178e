#!/bin/sh
# Regenerates the SVG art sources (tools/art_svgs.py -> assets/art/*.svg, plus
# assets/sprites/sprites.json with the nine-slice borders) and renders every
# SVG to assets/sprites/NAME.png at 1 px per UI unit.
# Needs python3, rsvg-convert (librsvg2-bin) and optipng.  Deterministic.
#   tools/render_sprites.sh            regenerate SVGs, then render
#   tools/render_sprites.sh --keep-svg render the SVGs as they are (hand edits)
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
ART="$ROOT/assets/art"
OUT="$ROOT/assets/sprites"
mkdir -p "$ART" "$OUT"
if [ "${1:-}" != "--keep-svg" ]; then
    python3 "$ROOT/tools/art_svgs.py" "$ART" "$OUT/sprites.json"
fi
command -v rsvg-convert >/dev/null || { echo "rsvg-convert missing (apt-get install librsvg2-bin)" >&2; exit 1; }
for svg in "$ART"/*.svg; do
    name=$(basename "$svg" .svg)
    rsvg-convert --format=png -o "$OUT/$name.png" "$svg"
    # keep every PNG 8-bit RGBA (no palette / grey reduction) so any loader gets alpha right
    if command -v optipng >/dev/null; then
        optipng -quiet -o2 -nb -nc -np -strip all "$OUT/$name.png"
    fi
done
echo "rendered $(ls "$ART"/*.svg | wc -l) sprites into $OUT ($(du -sk "$OUT" | cut -f1) KB)"
