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

# set_play LEVELS: sets `play`, the flags that make the game play itself, and `frames`, about as many frames as
# LEVELS levels take it (early levels, won or lost, with their menus: some 2,400 frames each).
set_play() {
  play="--autoplay greedy"
  frames=$(($1 * 3000))
}

# give_coins SAVE JSON_SCRATCH: rewrites the save with coins for every refill of lives a run asks for, so that
# play goes on starting levels (and saving) to its end.
give_coins() {
  "$tool" save dump "$1" | sed 's/^  "coins": .*,$/  "coins": 100000000,/' >"$2"
  "$tool" save write "$2" "$1"
}
