#!/usr/bin/env bash
# Desktop figures of the built game: start to exit after one frame drawn (an upper bound on start to first
# frame), proportional memory once started, and CPU used while idle: in the first level, on the home tab with
# nothing moving and with the lives timer counting, and on the missions tab with its countdown; then, in a
# 540 x 960 window on level 2, the CPU of one move's show, of the settled board after it, and of the hint's
# shaking pawn. Runs under Xvfb when there is no display.
# Usage: bench/desktop_figures.sh [BUILD_DIR]   (needs xvfb for a display-less machine)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
export BUILD="$top/${1:-build}"
game="$BUILD/turnstone"
save=$(mktemp -d)
trap 'rm -rf "$save"; [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true' EXIT

if [ -z "${DISPLAY:-}" ]; then
  export DISPLAY=:87
  Xvfb "$DISPLAY" -screen 0 1280x1024x24 >/dev/null 2>&1 &
  xvfb=$!
  sleep 1
fi

runs=()
for _ in $(seq 10); do
  sleep 1  # a display server answers slower right after a client leaves
  start=$(date +%s%N)
  "$game" --save-dir "$save" --frames 1
  runs+=($(( ($(date +%s%N) - start) / 1000000 )))
done
median=$(printf '%s\n' "${runs[@]}" | sort -n | sed -n 5p)
echo "start to exit after the first frame: median ${median} ms of ${#runs[@]} (${runs[*]})"

# idle_cpu LABEL SAVE_DIR: the game left alone for 20 s once started.
idle_cpu() {
  "$game" --save-dir "$2" &
  local pid=$! before used hz
  sleep 3
  if [ "$1" = "first level" ]; then
    echo "proportional memory: $(awk '/^Pss:/ {print $2}' "/proc/$pid/smaps_rollup") kB"
  fi
  before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  sleep 20
  used=$(( $(awk '{print $14 + $15}' "/proc/$pid/stat") - before ))
  hz=$(getconf CLK_TCK)
  echo "idle CPU, $1: ${used} ticks of 1/${hz} s in 20 s ($(awk -v u="$used" -v hz="$hz" 'BEGIN {printf "%.2f", 100 * u / hz / 20}') % of one core)"
  kill "$pid"
  wait "$pid" || true
}

idle_cpu "first level" "$save"
"$top/scripts/make_profile.sh" "$save/full" level=12 lives=5
idle_cpu "home tab, full lives" "$save/full"
"$top/scripts/make_profile.sh" "$save/timer" level=12 lives=2 lifeRefTime=now-60
idle_cpu "home tab, lives timer counting" "$save/timer"

# cpu_between LABEL FROM TO ARGS...: CPU per second of wall time from FROM to TO seconds after the game starts.
cpu_between() {
  local label=$1 from=$2 to=$3 pid before used hz
  shift 3
  "$game" "$@" &
  pid=$!
  sleep "$from"
  before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  sleep "$(awk -v a="$from" -v b="$to" 'BEGIN {print b - a}')"
  used=$(( $(awk '{print $14 + $15}' "/proc/$pid/stat") - before ))
  hz=$(getconf CLK_TCK)
  echo "$label: $(awk -v u="$used" -v hz="$hz" -v s="$(awk -v a="$from" -v b="$to" 'BEGIN {print b - a}')" \
    'BEGIN {printf "%.0f ms of CPU a second, %.2f %% of one core", 1000 * u / hz / s, 100 * u / hz / s}')"
  kill "$pid"
  wait "$pid" || true
}

# The missions tab opened at 0.8 s and left alone: its countdown wakes the game once a second at most.
since=$(( $(date +%s) - $(date -d 'today 00:00' +%s) ))
"$top/scripts/make_profile.sh" "$save/missions" level=20 lives=5 achievementsLocked=false dayRefTime=now-$since
cpu_between "idle CPU, missions tab, its countdown shown (3 to 23 s)" 3 23 --save-dir "$save/missions" --tap 540,110@0.8

# Level 2 on a fixed seed: play at 0.5 s, and at 3 s a tap on a large orange group; its show ends before 7 s and
# the hint starts shaking ten seconds after the board reopens.
"$top/scripts/make_profile.sh" "$save/move" level=2 lives=5
echo '{"x":0,"y":0,"width":540,"height":960}' > "$save/move/window.json"
move=(--seed 1 --tap 540,980@0.5 --tap 468,1120@3)
for run in 1 2 3; do
  cp -r "$save/move" "$save/run"
  cpu_between "run $run, a move's show (3 to 5.2 s)" 3 5.2 --save-dir "$save/run" "${move[@]}"
  rm -rf "$save/run"; cp -r "$save/move" "$save/run"
  cpu_between "run $run, after the move settles (8 to 16 s)" 8 16 --save-dir "$save/run" "${move[@]}"
  rm -rf "$save/run"; cp -r "$save/move" "$save/run"
  cpu_between "run $run, the hint's pawn shaking (18 to 26 s)" 18 26 --save-dir "$save/run" "${move[@]}"
  rm -rf "$save/run"
done
