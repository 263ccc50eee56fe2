#!/usr/bin/env bash
# Draws every screen of docs/screens/ with the game's own --screenshot: each from a profile and a level record of
# its own, a pinned seed and scripted taps. One screen a line, so lines from different work merge apart.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/build.sh" build turnstone turnstone-tool >&2
game=$top/build/turnstone
tool=$top/build/turnstone-tool
out=$top/docs/screens
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# profile NAME 'JSON_FIELD': VALUE...: a save folder NAME holding a new profile with those fields changed.
profile() {
  local name=$1
  shift
  mkdir -p "$work/$name"
  "$game" --save-dir "$work/$name" --headless --frames 1 >/dev/null
  local json=$work/$name.json
  "$tool" save dump "$work/$name/jjvr6wh28QN0.pvs" >"$json"
  while [ $# -gt 0 ]; do
    sed -i -E "s/^(  \"$1\": ).*[^,](,?)$/\1$2\2/" "$json"
    shift 2
  done
  "$tool" save write "$json" "$work/$name/jjvr6wh28QN0.pvs"
}

# content NAME RECORD: a content folder NAME whose level 5 plays the level record RECORD (JSON).
content() {
  cp -r "$top/content" "$work/$1"
  printf '%s\n' "$2" >"$work/$1/Levels/Intro/Intro_4.json"
}

# shoot FILE SAVE CONTENT SECONDS [TAPS...]: with --seed 7 unless SEED is set: the frame at SECONDS of game time, after the taps, as docs/screens/FILE.
shoot() {
  local file=$1 save=$2 content=$3 at=$4
  shift 4
  local taps=()
  for tap in "$@"; do taps+=(--tap "$tap"); done
  "$game" --save-dir "$work/$save" --content-dir "$work/$content" --seed "${SEED:-7}" --screenshot "$out/$file" --at "$at" \
    ${taps[@]+"${taps[@]}"}
}

# Level 5 with every booster in stock; the home screen's play button starts it, and (1,3) is a move.
play=540,460@0.2
move=611,1259@2.0
profile boosters level 5 lives 5 redStars 80 boostersLocked '[false, false, false]' boosters '[3, 2, 1]'
content any '{"goals":[6],"goalSubUnits":[0],"nbByGoal":[3],"difficulty":0,"nbMoves":12}'
content short '{"goals":[6,0],"goalSubUnits":[0,0],"nbByGoal":[3,60],"difficulty":0,"nbMoves":1}'
content endless '{"goals":[1],"goalSubUnits":[0],"nbByGoal":[999],"difficulty":0,"nbMoves":99}'
cp -r "$top/content" "$work/shipped"
# With seed 16 these moves leave the endless level's board without a move after the last one.
stuck="540,460@0.2000 327,832@1.8166 753,1259@4.0332 469,1259@6.3332 896,974@8.6332 611,1259@10.9332 896,1401@13.2332 896,690@15.4499 469,690@17.8332 611,832@21.5499 327,974@23.9332 327,1401@26.4499 469,1259@28.6666 753,1117@32.1499 469,832@34.5999 327,690@36.8166 753,974@39.3332 896,1401@41.6332 896,1117@44.0832 753,690@46.3832 327,1259@48.6832 469,832@51.1332 327,1117@54.6832 327,832@59.4332 327,974@61.6499 611,974@63.9499 611,1259@66.3999 611,832@68.6999 896,690@70.9999 896,974@73.2999 327,690@75.5999 184,690@80.4332 896,1117@82.8166 611,974@85.1166 753,832@87.5666 611,690@89.8666 469,1117@94.1832 753,1259@96.4832 753,1401@98.6999 327,690@103.7166 469,1401@106.0166 184,832@108.3166 469,1401@110.6999 611,1259@112.9999 327,1117@115.6332 896,974@117.8499 896,1117@120.2332 327,832@122.5332 327,832@124.8332 896,1117@127.2166 327,1401@129.5166 327,1401@131.7332 611,1117@134.0332 327,690@136.2499 469,1117@138.5499 469,974@140.9332 469,1401@145.6832 896,690@147.9832 469,690@150.1999 896,1401@152.4166 184,1117@154.6332 469,1259@156.9332 327,1117@159.2332 469,1401@161.6832"

shoot level-mid-move.png boosters shipped 2.45 "$play" "$move"
shoot level-win-stars.png boosters any 6.3 "$play" "$move"
shoot level-continue-panel.png boosters short 5 "$play" "$move"
shoot level-booster-selected.png boosters shipped 2.9 "$play" 540,280@2.2
SEED=16 shoot level-stuck-panel.png boosters endless 165 $stuck
