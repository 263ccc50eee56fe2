#!/usr/bin/env bash
# Configures (once) and builds incrementally: build.sh BUILD_DIR [TARGET...] [-- CMAKE_OPTIONS...]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=$1
shift
targets=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do targets+=("$1"); shift; done
[ "${1:-}" = "--" ] && shift
if [ ! -f "$top/$dir/build.ninja" ]; then
  cmake -S "$top" -B "$top/$dir" -G Ninja "$@" >/dev/null
fi
cmake --build "$top/$dir" ${targets[@]+--target "${targets[@]}"}
