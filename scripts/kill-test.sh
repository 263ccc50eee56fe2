#!/usr/bin/env bash
# Plays the game headless and kills it with SIGKILL at random moments: kill-test.sh RUNS [BUILD_DIR].
# After each kill the save file must read back whole and be the profile from before the run or one the run
# wrote (never lower in level), the next start must take it without calling it damaged, and that start must
# leave no temporary. Prints a summary line; exits 1 at the first kill that fails a check.
set -euo pipefail
source "$(dirname "$0")/harness.sh"
harness_start kill-test RUNS "$@"
runs=$count
set_play 10

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
saves=$work/save
save=$saves/jjvr6wh28QN0.pvs

fail() {
  echo "kill-test: run $1: $2" >&2
  [ -d "$saves" ] && ls -la "$saves" >&2
  exit 1
}

level_of() { "$tool" save dump "$1" | sed -n 's/^  "level": \([0-9-]*\),$/\1/p'; }

# How long a whole run takes, so that the kills fall anywhere in one.
start=$(date +%s%N)
mkdir -p "$saves"
"$game" --headless --frames "$frames" --seed 1 --save-dir "$saves" $play
span_ms=$(( ($(date +%s%N) - start) / 1000000 + 1 ))
rm -rf "$saves"

killed=0 finished=0 temporaries=0
for ((run = 1; run <= runs; run++)); do
  mkdir -p "$saves"
  old_level=0
  if [ -f "$save" ]; then
    give_coins "$save" "$work/rich.json"
    cp "$save" "$work/old.pvs"
    old_level=$(level_of "$save")
  else
    rm -f "$work/old.pvs"
  fi

  "$game" --headless --frames "$frames" --seed "$run" --save-dir "$saves" $play &
  pid=$!
  at=$((RANDOM % (span_ms * 3 / 4)))
  sleep "$(printf "%d.%03d" $((at / 1000)) $((at % 1000)))"
  if kill -KILL "$pid" 2>/dev/null; then killed=$((killed + 1)); else finished=$((finished + 1)); fi
  wait "$pid" 2>/dev/null || true

  if compgen -G "$saves/.jjvr6wh28QN0.pvs.tmp-*" >/dev/null; then temporaries=$((temporaries + 1)); fi
  if [ -f "$save" ]; then
    dump=$("$tool" save dump "$save" 2>&1) || fail "$run" "the save does not read back whole: $dump"
    if [ -f "$work/old.pvs" ] && ! cmp -s "$save" "$work/old.pvs"; then
      level=$(level_of "$save")
      ((level >= old_level)) || fail "$run" "the save went back from level $old_level to $level"
    fi
  fi
  # The next start, on whatever the kill left.
  "$game" --headless --frames 1 --save-dir "$saves" || fail "$run" "the game does not start on the save"
  if compgen -G "$saves/*damaged*" >/dev/null; then fail "$run" "the next start called the save damaged"; fi
  if compgen -G "$saves/.*tmp*" >/dev/null; then fail "$run" "a temporary is left after the next start"; fi
  "$tool" save dump "$save" >/dev/null || fail "$run" "the next start left no readable save"
done
echo "kill-test: $runs runs, $killed killed mid-run and $finished finished first, all survived;" \
  "$temporaries kills left a temporary, each removed by the next start (runs of ${span_ms} ms)"
