#!/usr/bin/env bash
# CPU used by the game left on its home tab for 20 s: with full lives nothing on screen moves; with lives
# refilling the timer changes once a second. Runs under Xvfb when there is no display.
# Usage: bench/home_idle_cpu.sh [BUILD_DIR]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/${1:-build}"
work=$(mktemp -d)
trap 'rm -rf "$work"; [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true' EXIT

if [ -z "${DISPLAY:-}" ]; then
  export DISPLAY=:88
  Xvfb "$DISPLAY" -screen 0 1280x1024x24 >/dev/null 2>&1 &
  xvfb=$!
  sleep 1
fi

idle() {
  local name=$1
  shift
  BUILD=$build "$top/scripts/make_profile.sh" "$work/$name" level=12 "$@"
  "$build/turnstone" --save-dir "$work/$name" &
  local pid=$!
  sleep 3  # started, the tab's opening animation over
  local before used hz
  before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  sleep 20
  used=$(( $(awk '{print $14 + $15}' "/proc/$pid/stat") - before ))
  hz=$(getconf CLK_TCK)
  echo "home tab, $name: ${used} ticks of 1/${hz} s in 20 s ($(awk -v u="$used" -v hz="$hz" 'BEGIN {printf "%.2f", 100 * u / hz / 20}') % of one core)"
  kill "$pid"
  wait "$pid" || true
}

idle "full lives" lives=5
idle "lives timer counting" lives=2 lifeRefTime=now-60
