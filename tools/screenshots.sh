#!/usr/bin/env bash
# Refreshes docs/screenshots/*.png: every screen and panel of the game, each
# drawn headless by `marrowlark --screenshot` after playing one of the
# command scripts under tools/screenshots/.
#
#   tools/screenshots.sh [path/to/marrowlark]     (default: build/app/marrowlark)
#
# Each script starts with a few "#:" header lines saying how the game is run:
#   #: content shipped|fixture|multi   the content folder (default shipped)
#   #: save fresh|progress             start from no save, or from a player
#                                      with progress (default fresh)
#   #: after SECONDS                   clock advanced before the final frame
#   #: options ...                     further options (e.g. --no-adverts)
#   #: shots a.png b.png               the pictures the script itself takes
#                                      with "screenshot" lines
# The final frame is written as <script name>.png. Every run uses --seed 1 and
# a temporary data folder. A script that cannot reach its screen (a tap on
# something that is not there, a missing picture) fails the whole refresh,
# loudly, naming the script.
set -u

root=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:-$root/build/app/marrowlark}
scripts=$root/tools/screenshots
out=$root/docs/screenshots
fixtures=$root/tests/fixtures

if [[ ! -x $bin ]]; then
  echo "screenshots: no game at $bin (build it, or pass its path)" >&2
  exit 2
fi
bin=$(cd "$(dirname "$bin")" && pwd)/$(basename "$bin")  # the scripts run elsewhere
mkdir -p "$out"

header() {  # header KEY FILE: the value of "#: KEY ...", or nothing
  sed -n "s/^#: $1 //p" "$2" | head -n 1
}

failed=()
made=0
for script in "$scripts"/*.txt; do
  name=$(basename "$script" .txt)
  content=$(header content "$script")
  save=$(header save "$script")
  after=$(header after "$script")
  options=$(header options "$script")
  shots=$(header shots "$script")

  data=$(mktemp -d "${TMPDIR:-/tmp}/marrowlark-shot.XXXXXX")
  args=(--seed 1 --data-dir "$data")
  case ${content:-shipped} in
    shipped) ;;
    fixture) args+=(--content "$fixtures/content") ;;
    multi) args+=(--content "$fixtures/content-multi") ;;
    *) echo "screenshots: $name: unknown content \"$content\"" >&2; failed+=("$name"); continue ;;
  esac
  case ${save:-fresh} in
    fresh) ;;
    progress) cp "$fixtures/userdata/progress.dat" "$data/userData.dat" ;;
    *) echo "screenshots: $name: unknown save \"$save\"" >&2; failed+=("$name"); continue ;;
  esac
  # shellcheck disable=SC2206
  args+=($options)

  # The script's own "screenshot" lines write beside the final picture.
  expected=("$name.png")
  for s in $shots; do expected+=("$s"); done
  for f in "${expected[@]}"; do rm -f "$out/$f"; done

  if ! (cd "$out" && "$bin" "${args[@]}" --script "$script" --screenshot "$name.png" --after "${after:-0.5}") \
      > "$data/log.txt" 2>&1; then
    echo "screenshots: $name FAILED:" >&2
    sed 's/^/    /' "$data/log.txt" | tail -n 8 >&2
    failed+=("$name")
  else
    for f in "${expected[@]}"; do
      if [[ -s $out/$f ]]; then
        made=$((made + 1))
      else
        echo "screenshots: $name did not draw $f" >&2
        failed+=("$name")
      fi
    done
  fi
  rm -rf "$data"
done

echo "screenshots: $made pictures in ${out#"$root"/}"

# Screens no script reaches yet, because the game has no way to them from the
# menu today (the mixed and picture rounds with their choice screens and
# presenters, and popups only those open). Give each a script when its route
# exists, and take it off this list.
pending=(mixed_level_choice mixed_mode_choice image_level_choice image_question_choice
         game_image_abcd game_text_image_abcd game_image_true_false game_pick_earliest
         game_arrange_events game_image_guess mixed_round_result single_round_result
         popup_mixed_level_locked popup_reset_level_progress_sure popup_not_enough_coins
         popup_not_enough_diamonds)
missing=()
for p in "${pending[@]}"; do
  [[ -f $scripts/$p.txt ]] || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "screenshots: no route yet to: ${missing[*]}"
fi
if ((${#failed[@]})); then
  echo "screenshots: FAILED: ${failed[*]}" >&2
  exit 1
fi
