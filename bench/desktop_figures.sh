#!/usr/bin/env bash
# Desktop figures of the built game: start to exit after one frame drawn (an upper bound on start to first
# frame), proportional memory once started, and CPU used while idle. Runs under Xvfb when there is no display.
# Usage: bench/desktop_figures.sh [BUILD_DIR]   (needs xvfb for a display-less machine)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
game="$top/${1:-build}/turnstone"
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

"$game" --save-dir "$save" &
pid=$!
sleep 3
echo "proportional memory: $(awk '/^Pss:/ {print $2}' "/proc/$pid/smaps_rollup") kB"
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
before=$(ticks)
sleep 20
used=$(( $(ticks) - before ))
hz=$(getconf CLK_TCK)
echo "idle CPU: ${used} ticks of 1/${hz} s in 20 s ($(awk -v u="$used" -v hz="$hz" 'BEGIN {printf "%.2f", 100 * u / hz / 20}') % of one core)"
kill "$pid"
wait "$pid" || true
