#!/bin/sh
# Synthesises the background music loop into assets/music/theme.ogg
# (16 bars at 120 BPM = 32 s, mono 22050 Hz, OGG Vorbis).
# The loop is rendered into a circular buffer, so note tails wrap round to the
# start; the room reverb is applied to three copies and the middle one kept,
# so the end flows into the beginning without a seam.
# Needs python3 and sox (with Vorbis support).  Deterministic.
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
OUT="$ROOT/assets/music"
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
mkdir -p "$OUT"
python3 "$ROOT/tools/audio_synth.py" music "$TMP/loop.wav"
N=$(soxi -s "$TMP/loop.wav")
sox -V1 "$TMP/loop.wav" "$TMP/loop.wav" "$TMP/loop.wav" "$TMP/three.wav"
sox -R -D -V1 "$TMP/three.wav" "$TMP/wet.wav" reverb 35 50 60 100 10 -2 \
    trim "${N}s" "${N}s"
# quiet mix: peak at -3 dBFS; the game plays music at volume 0.3 anyway
sox -R -V1 "$TMP/wet.wav" -r 22050 -c 1 -C 3 "$OUT/theme.ogg" gain -n -3
ls -l "$OUT/theme.ogg"
soxi "$OUT/theme.ogg" | grep -E "Duration|Sample Rate|Channels"
