# Sourced by kill-test.sh and soak.sh, which run the built game headless without a player.

# harness_start NAME WHAT "$@": reads the command line "WHAT [BUILD_DIR]" (WHAT a count of 1 or more) into
# `count`, and sets `top`, `game` and `tool` from the build folder (default build/).
harness_start() {
  local name=$1 what=$2
  shift 2
  if [ $# -lt 1 ] || [ $# -gt 2 ] || ! [[ $1 =~ ^[0-9]+$ ]] || [ "$1" -lt 1 ]; then
    echo "usage: scripts/$name.sh $what [BUILD_DIR]" >&2
    exit 2
  fi
  count=$1
  top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  local build
  build=$(cd "${2:-$top/build}" && pwd)
  game=$build/turnstone
  tool=$build/turnstone-tool
  [ -x "$game" ] && [ -x "$tool" ] || { echo "$name: no turnstone and turnstone-tool in $build" >&2; exit 2; }
}

# set_play CYCLES: sets `play`, the game's flags that play it for about CYCLES x 14 s of game time, one level
# started each cycle.
#
# Until the game plays itself, taps do: each cycle presses Play on the home screen, taps twelve board cells
# (rotating over the 5 x 5 grid, which also falls on cells of the 6 x 6 board), then taps where the level's Exit
# and the home screen's Refill lives stand. Every step that lands saves the profile.
# With autoplay in the game this becomes: play="--autoplay greedy"
set_play() {
  local cycles=$1 xs=(253 396 539 683 826) ys=(1333 1190 1047 903 760) flags=() c i at cell
  for ((c = 0; c < cycles; c++)); do
    at=$((c * 1400))  # hundredths of a second
    flags+=(--tap "539,460@$((at / 100))")
    for ((i = 0; i < 12; i++)); do
      cell=$(((c * 7 + i * 3) % 25))
      at=$((c * 1400 + 100 + i * 85))
      flags+=(--tap "${xs[cell % 5]},${ys[cell / 5]}@$((at / 100)).$((at % 100 / 10))$((at % 10))")
    done
    flags+=(--tap "539,150@$((c * 14 + 12)).5" --tap "539,150@$((c * 14 + 13)).3")
  done
  play="${flags[*]}"
}

# give_coins SAVE JSON_SCRATCH: rewrites the save with coins for every refill of lives a run asks for, so that
# play goes on starting levels (and saving) to its end.
give_coins() {
  "$tool" save dump "$1" | sed 's/^  "coins": .*,$/  "coins": 100000000,/' >"$2"
  "$tool" save write "$2" "$1"
}
