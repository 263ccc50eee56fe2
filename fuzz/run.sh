#!/usr/bin/env bash
# Fuzzes the save-file decoder: run.sh SECONDS. Builds into <repo>/build-fuzz, starts from the golden save
# files, and exits non-zero on a finding (the input is kept in build-fuzz/findings/).
set -euo pipefail
if [ $# -ne 1 ] || ! [[ $1 =~ ^[0-9]+$ ]]; then
  echo "usage: fuzz/run.sh SECONDS" >&2
  exit 2
fi
seconds=$1
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-fuzz"
fixtures="$top/tests/data/save"
"$top/scripts/deps.sh" clang libclang-rt-14-dev

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$top/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
fi
cmake --build "$build" --target save_fuzz

shopt -s nullglob
seeds=("$fixtures"/*.pvs)
if [ ${#seeds[@]} -eq 0 ]; then
  echo "fuzz/run.sh: no seed files in $fixtures" >&2
  exit 1
fi
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cp "${seeds[@]}" "$corpus/"
mkdir -p "$build/findings"

# A 64 MB allocation limit is far beyond what a 4 kB input may make the decoder allocate.
"$build/save_fuzz" "$corpus" -max_total_time="$seconds" -rss_limit_mb=512 -malloc_limit_mb=64 -max_len=4096 \
  -artifact_prefix="$build/findings/" -print_final_stats=1
