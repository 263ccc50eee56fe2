#!/usr/bin/env bash
# Desktop figures of the built game: start to exit after one frame drawn (an upper bound on start to first
# frame), proportional memory once started, and CPU used while idle: in the first level, on the home tab with
# nothing moving and with the lives timer counting, and on the missions tab with its countdown; then, in a
# 540 x 960 window on level 2, the CPU of one move's show, of the settled board after it, and of the hint's
# shaking pawn. Runs under Xvfb when there is no display.
# First, the four figures beside Debian's puzzle games (sgt-puzzles' Flip and GNOME's Swell Foop, installed
# when missing), in one run on one display: start to the first frame drawn (X Damage, bench/tools/first_frame.cpp),
# proportional memory 3 s after start, CPU of one move in a 540 x 960 window (Swell Foop's median over the clicks
# that moved its blocks), and wake-ups a second while nothing is due; each with the ratio to the peer.
# Usage: bench/desktop_figures.sh [BUILD_DIR] [--peers-only]   (needs xvfb for a display-less machine)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
export BUILD="$top/${1:-build}"
game="$BUILD/turnstone"
save=$(mktemp -d)
trap 'rm -rf "$save"; [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true' EXIT

# shellcheck source=bench/figures_common.sh
. "$top/bench/figures_common.sh"
own_display

"$top/scripts/deps.sh" sgt-puzzles swell-foop xdotool libxdamage-dev libx11-dev
first_frame="$save/first_frame"
c++ -O2 -o "$first_frame" "$top/bench/tools/first_frame.cpp" -lX11 -lXdamage -lXfixes
flip=/usr/games/sgt-flip
foop=/usr/games/swell-foop
export NO_AT_BRIDGE=1  # no accessibility bus to wait for under Xvfb

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2fx", a / b}'; }
# cpu_ns PID: CPU time of every thread of the process so far, in nanoseconds.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%.0f\n", s}'; }
# switches PID: context switches of every thread so far, each one a wake-up.
switches() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/ctxt_switches/ {s += $2} END {printf "%.0f\n", s}'; }
fresh() { rm -rf "$save/peer"; mkdir -p "$save/peer"; [ -z "${1:-}" ] || cp -r "$1/." "$save/peer"; }

# Start to the first frame: 20 starts of each, interleaved.
: >"$save/ff.t" && : >"$save/ff.flip" && : >"$save/ff.foop"
for _ in $(seq 20); do
  fresh && "$first_frame" "$game" --save-dir "$save/peer" >>"$save/ff.t"
  sleep 0.5  # a display server answers slower right after a client leaves
  "$first_frame" "$flip" >>"$save/ff.flip" 2>/dev/null
  sleep 0.5
  "$first_frame" "$foop" >>"$save/ff.foop" 2>/dev/null
  sleep 0.5
done
ff_t=$(median <"$save/ff.t"); ff_worst=$(sort -n "$save/ff.t" | tail -1)
ff_flip=$(median <"$save/ff.flip"); ff_foop=$(median <"$save/ff.foop")
echo "first frame: Turnstone median ${ff_t} ms, slowest of 20 ${ff_worst} ms; Flip ${ff_flip} ms; Swell Foop ${ff_foop} ms;" \
  "ratio to Flip $(ratio "$ff_t" "$ff_flip") (slowest $(ratio "$ff_worst" "$ff_flip"))"

: >"$save/pss.t" && : >"$save/pss.flip" && : >"$save/pss.foop"
for _ in 1 2 3; do
  fresh && pss_after 3 "$game" --save-dir "$save/peer" >>"$save/pss.t"
  pss_after 3 "$flip" >>"$save/pss.flip"
  pss_after 3 "$foop" >>"$save/pss.foop"
done
pss_t=$(median <"$save/pss.t"); pss_flip=$(median <"$save/pss.flip"); pss_foop=$(median <"$save/pss.foop")
echo "memory 3 s after start (PSS, the first level's board): Turnstone ${pss_t} kB; Flip ${pss_flip} kB;" \
  "Swell Foop ${pss_foop} kB; ratio to Flip $(ratio "$pss_t" "$pss_flip")"

# wakes COMMAND...: wake-ups a second over 10 s, 3 s after start with nothing due.
wakes() {
  "$@" >/dev/null 2>&1 &
  local pid=$! before
  sleep 3
  before=$(switches "$pid")
  sleep 10
  awk -v a="$before" -v b="$(switches "$pid")" 'BEGIN {printf "%.1f\n", (b - a) / 10}'
  kill "$pid"; wait "$pid" 2>/dev/null || true
}
fresh
echo "wake-ups a second with nothing due: Turnstone $(wakes "$game" --save-dir "$save/peer"); Flip $(wakes "$flip");" \
  "Swell Foop $(wakes "$foop")"

# A move in a 540 x 960 window: Turnstone's level 2 on a fixed seed, tapped at 3 s, its CPU until 7.5 s; Swell
# Foop's window made that size, its board clicked at a few cells 4.5 s apart, the CPU of each click until the next.
"$top/scripts/make_profile.sh" "$save/move2" level=2 lives=5 >/dev/null
echo '{"x":0,"y":0,"width":540,"height":960}' >"$save/move2/window.json"
: >"$save/move.t"
for _ in 1 2 3; do
  fresh "$save/move2"
  "$game" --save-dir "$save/peer" --seed 1 --tap 540,980@0.5 --tap 468,1120@3 &
  pid=$!
  sleep 2.9; before=$(cpu_ns "$pid"); sleep 4.6
  echo $(( ($(cpu_ns "$pid") - before) / 1000000 )) >>"$save/move.t"
  kill "$pid"; wait "$pid" 2>/dev/null || true
done
: >"$save/move.foop"
for _ in 1 2 3; do
  "$foop" >/dev/null 2>&1 &
  pid=$!
  window=$(xdotool search --sync --onlyvisible --pid "$pid" | head -1)
  xdotool windowsize "$window" 540 960
  sleep 2
  # A new player's first start shows a welcome page first: Return takes its button, with the pointer over the
  # window, which has the focus where no window manager gives it.
  xdotool mousemove --window "$window" 270 300 key Return
  sleep 1.5
  # Cells of the bottom rows, where the columns close up after each move. The pointer rests on the cell first, so
  # the group's highlight is not counted as the move.
  for at in "50 678" "138 678" "226 678" "50 678" "138 678" "50 590" "226 678" "50 678"; do
    xdotool mousemove --window "$window" $at
    sleep 1
    before=$(cpu_ns "$pid")
    xdotool click 1
    sleep 3.5
    echo $(( ($(cpu_ns "$pid") - before) / 1000000 )) >>"$save/move.foop"
  done
  kill "$pid"; wait "$pid" 2>/dev/null || true
done
move_t=$(median <"$save/move.t")
# A click on a lone block moves nothing and costs next to no CPU: only the clicks that moved count.
awk '$1 >= 20' "$save/move.foop" >"$save/moved.foop"
if [ ! -s "$save/moved.foop" ]; then
  echo "CPU of one move, 540 x 960 window: Turnstone ${move_t} ms; Swell Foop made no move"
else
  move_foop=$(median <"$save/moved.foop")
  echo "CPU of one move, 540 x 960 window: Turnstone ${move_t} ms; Swell Foop ${move_foop} ms (median of" \
    "$(wc -l <"$save/moved.foop") moves, $(sort -n "$save/moved.foop" | head -1) to $(sort -n "$save/moved.foop" | tail -1) ms);" \
    "ratio $(ratio "$move_t" "$move_foop")"
fi
[ "${2:-}" = "--peers-only" ] && exit 0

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
