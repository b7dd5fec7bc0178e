#!/bin/sh
# Copies the game's fonts and their licence texts from Debian's font packages
# (fonts-league-spartan, fonts-open-sans) into assets/fonts/.
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
OUT="$ROOT/assets/fonts"
mkdir -p "$OUT"
LS=/usr/share/fonts/opentype/league-spartan
OS=/usr/share/fonts/truetype/open-sans
for f in "$LS/LeagueSpartan-Bold.otf" "$OS/OpenSans-Regular.ttf" "$OS/OpenSans-Semibold.ttf"; do
    [ -f "$f" ] || { echo "missing $f (apt-get install fonts-league-spartan fonts-open-sans)" >&2; exit 1; }
done
cp "$LS/LeagueSpartan-Bold.otf" "$OUT/heading.otf"
cp "$OS/OpenSans-Regular.ttf"   "$OUT/text.ttf"
cp "$OS/OpenSans-Semibold.ttf"  "$OUT/text-bold.ttf"
cp /usr/share/doc/fonts-league-spartan/copyright "$OUT/LICENSE-LeagueSpartan.txt"
cp /usr/share/doc/fonts-open-sans/copyright      "$OUT/LICENSE-OpenSans.txt"
# The Debian copyright file names Apache-2.0 only by reference: append its full text.
if [ -f /usr/share/common-licenses/Apache-2.0 ]; then
    { printf '\n\n---- Full text of the Apache License, Version 2.0 ----\n\n'; cat /usr/share/common-licenses/Apache-2.0; } >> "$OUT/LICENSE-OpenSans.txt"
fi
chmod 644 "$OUT"/*
echo "fonts copied to $OUT"
