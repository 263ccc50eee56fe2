# Sourced by the desktop figure scripts: a display of their own where there is none, and the measures they share.

# own_display: an Xvfb display on the first number no other server holds, when none is set; its pid in $xvfb.
own_display() {
  [ -z "${DISPLAY:-}" ] || return 0
  local n=87
  while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
  export DISPLAY=:$n
  Xvfb "$DISPLAY" -screen 0 1280x1024x24 >/dev/null 2>&1 &
  xvfb=$!
  sleep 1
}

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

# pss_after SECONDS COMMAND...: proportional memory in kB that long after start.
pss_after() {
  local wait=$1
  shift
  "$@" >/dev/null 2>&1 &
  local pid=$!
  sleep "$wait"
  awk '/^Pss:/ {print $2}' "/proc/$pid/smaps_rollup"
  kill "$pid"; wait "$pid" 2>/dev/null || true
}
