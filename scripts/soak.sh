#!/usr/bin/env bash
# Plays one long headless game and watches its memory: soak.sh LEVELS [BUILD_DIR]. Meant for the sanitizer
# build, whose checks end the game with a failure on the first fault and whose leak check runs at its exit.
# Prints the levels started, the resident memory a quarter of the way in and at the end, and its peak.
set -euo pipefail
source "$(dirname "$0")/harness.sh"
harness_start soak LEVELS "$@"
levels=$count
set_play "$levels"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/save"
"$game" --headless --frames 1 --save-dir "$work/save"
give_coins "$work/save/jjvr6wh28QN0.pvs" "$work/rich.json"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
"$game" --headless --frames "$frames" --seed 7 --save-dir "$work/save" --analytics-log "$work/events.jsonl" $play &
pid=$!
samples=()
while kill -0 "$pid" 2>/dev/null; do
  rss=$(sed -n 's/^VmRSS:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$pid/status" 2>/dev/null || true)
  [ -n "$rss" ] && samples+=("$rss")
  sleep 0.2
done
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { echo "soak: the game failed with status $status" >&2; exit 1; }

started=$(grep -c '"game_started"' "$work/events.jsonl" || true)
count=${#samples[@]}
if [ "$count" -eq 0 ]; then
  echo "soak: $started levels started; the game ended before its memory could be read"
  exit 0
fi
peak=0
for s in "${samples[@]}"; do ((s > peak)) && peak=$s; done
echo "soak: $started levels started in $frames frames; resident memory ${samples[count / 4]} kB a quarter in," \
  "${samples[count - 1]} kB at the end, peak $peak kB ($count samples)"
