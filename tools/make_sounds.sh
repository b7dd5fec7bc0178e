#!/bin/sh
# Synthesises the game's sound effects into assets/sounds/NAME.wav
# (16-bit mono 22050 Hz, peak normalised to -6 dBFS).
# Needs python3 and sox.  Deterministic: rerunning gives identical files.
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
OUT="$ROOT/assets/sounds"
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
mkdir -p "$OUT"
python3 "$ROOT/tools/audio_synth.py" sounds "$TMP"
for f in "$TMP"/*.wav; do
    name=$(basename "$f" .wav)
    case "$name" in
        click|click-remove|menu-click)
            # ticks stay dry and short
            fx="" ;;
        menu-locked|answer-wrong|answer-fill|answer-unfill)
            fx="pad 0 0.08 reverb 15 60 30" ;;
        *)
            # chimes get a little room
            fx="pad 0 0.25 reverb 30 50 50" ;;
    esac
    # -R: repeatable, -D: no dither (bit-exact reruns)
    # shellcheck disable=SC2086
    sox -R -D -V1 "$f" -b 16 -c 1 -r 22050 "$TMP/$name.fx.wav" $fx \
        reverse silence 1 0.002 -66d reverse
    # second pass (length now known): 8 ms fade-out, normalise
    sox -R -D -V1 "$TMP/$name.fx.wav" -b 16 "$OUT/$name.wav" fade t 0 -0 0.008 gain -n -6
done
ls -l "$OUT"
