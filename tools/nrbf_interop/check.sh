#!/usr/bin/env bash
# Checks the game's save file reader and writer against the real .NET binary
# formatter (mono), both ways, for every record of the test fixtures, the
# cases beside this script and a large generated record:
#   - `marrowlark save write` → the formatter reads the same record;
#   - the formatter writes → `marrowlark save dump` prints the same record;
#   - both files have the same length (the same records, ids aside).
#
#   tools/nrbf_interop/check.sh build/app/marrowlark
#
# Needs the Debian packages mono-mcs and mono-runtime. Exits non-zero on any mismatch.
set -euo pipefail

if [ $# -ne 1 ] || [ ! -x "$1" ]; then
  echo "usage: $0 PATH/TO/marrowlark" >&2
  exit 2
fi
marrowlark=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
for tool in mcs mono; do
  command -v "$tool" > /dev/null || { echo "$0: '$tool' not found (apt-get install mono-mcs mono-runtime)" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mcs -nologo -out:"$work/Marrowlark.exe" "$here/MarrowlarkInterop.cs"
net() { mono "$work/Marrowlark.exe" "$@"; }

mkdir "$work/cases"
cp "$root"/tests/fixtures/userdata/*.json "$here"/cases/*.json "$work/cases/"
net sample-large > "$work/cases/large.json"

failures=0
fail() {
  echo "FAIL $1: $2" >&2
  failures=$((failures + 1))
}

for json in "$work"/cases/*.json; do
  name=$(basename "$json" .json)
  expected=$(cat "$json")

  "$marrowlark" save write "$work/$name.ours.dat" < "$json"
  if ! read_back=$(net read "$work/$name.ours.dat"); then
    fail "$name" "the formatter cannot read our file"
  elif [ "$read_back" != "$expected" ]; then
    fail "$name" "the formatter reads our file as $read_back"
  fi

  net write "$work/$name.net.dat" < "$json"
  if ! dumped=$("$marrowlark" save dump "$work/$name.net.dat"); then
    fail "$name" "we cannot read the formatter's file"
  elif [ "$dumped" != "$expected" ]; then
    fail "$name" "we read the formatter's file as $dumped"
  fi

  ours=$(stat -c %s "$work/$name.ours.dat")
  theirs=$(stat -c %s "$work/$name.net.dat")
  [ "$ours" = "$theirs" ] || fail "$name" "our file has $ours bytes, the formatter's $theirs"

  if [ -n "${VERBOSE:-}" ]; then echo "ok   $name ($ours bytes)"; fi
done

count=$(ls "$work"/cases/*.json | wc -l)
if [ "$failures" -ne 0 ]; then
  echo "$failures mismatches in $count records" >&2
  exit 1
fi
echo "nrbf interop: $count records agree with the .NET formatter"
