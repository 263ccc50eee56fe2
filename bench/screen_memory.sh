#!/usr/bin/env bash
# Proportional memory (PSS) of the built game on each of its screens, in a 540 x 960 window, beside sgt-puzzles'
# Flip on the same display: each screen is reached by a tap (or none) and read about 3.5 s after it shows, the
# median of a few runs, with its ratio to Flip's and the goal (0.3x on a board, 0.35x elsewhere).
# Usage: bench/screen_memory.sh [BUILD_DIR] [RUNS]   (Xvfb when there is no display)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
[[ "$build" == /* ]] || build=$top/$build
export BUILD=$build
runs=${2:-3}
game="$BUILD/turnstone"
work=$(mktemp -d)
trap 'rm -rf "$work"; [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true' EXIT

# shellcheck source=bench/figures_common.sh
. "$top/bench/figures_common.sh"
own_display
"$top/scripts/deps.sh" sgt-puzzles
export NO_AT_BRIDGE=1

flip=$(for _ in $(seq "$runs"); do pss_after 3 /usr/games/sgt-flip; done | median)
printf '%-34s %8s %7s %6s\n' screen "PSS kB" ratio goal
printf '%-34s %8s\n' "sgt Flip (3 s after start)" "$flip"

# screen LABEL GOAL FIELDS TAP: a profile of FIELDS, the tap (or "-"), PSS 4 s after start.
screen() {
  local label=$1 goal=$2 fields=$3 tap=$4 args=() kb
  # shellcheck disable=SC2086
  "$top/scripts/make_profile.sh" "$work/profile" $fields >/dev/null
  echo '{"x":0,"y":0,"width":540,"height":960}' >"$work/profile/window.json"
  [ "$tap" = - ] || args=(--tap "$tap")
  kb=$(for _ in $(seq "$runs"); do
    rm -rf "$work/run" && cp -r "$work/profile" "$work/run"
    pss_after 4 "$game" --save-dir "$work/run" "${args[@]}"
  done | median)
  printf '%-34s %8s %7s %6s\n' "$label" "$kb" "$(awk -v a="$kb" -v b="$flip" 'BEGIN {printf "%.3fx", a / b}')" \
    "$(awk -v a="$kb" -v b="$flip" -v g="$goal" 'BEGIN {printf "%s%s", (a <= g * b) ? "" : "OVER ", g "x"}')"
  rm -rf "$work/profile"
}

screen "lesson board (new player)" 0.3 "" -
screen "home tab" 0.35 "level=12 lives=5" -
screen "level 2 board" 0.3 "level=2 lives=5" 540,980@0.5
screen "settings panel" 0.35 "level=12 lives=5" 965,1800@0.8
screen "ranks tab" 0.35 "level=90 lives=5 redStars=2160 rankingLocked=false rankIndex=14" 900,110@0.8
screen "missions tab" 0.35 \
  "level=40 lives=5 coins=860 redStars=260 rankIndex=3 achievementsLocked=false rankingLocked=false" 540,110@0.8
screen "bonus level" 0.3 \
  "level=9 bonusLevel=1 yellowStars=60 lives=5 rankingLocked=false rankIndex=1 redStars=60" 540,710@0.8
