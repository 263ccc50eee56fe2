#!/usr/bin/env bash
# Builds the web app into build-web/: turnstone.js, turnstone.wasm and turnstone.data (the content and the
# DejaVu fonts), then the site around them when scripts/web-site.sh is there. Installs what it needs when missing.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh" emscripten libstb-dev fonts-dejavu-core nodejs node-acorn
# Emscripten's tools run on Node and need its acorn, which Debian keeps here.
export NODE_PATH=/usr/share/nodejs
# Debian's emscripten comes with its system libraries built, in a cache it never writes to: nothing is fetched.
if [ ! -f "$top/build-web/build.ninja" ]; then
  emcmake cmake -S "$top" -B "$top/build-web" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$top/build-web" --target turnstone
if [ -x "$top/scripts/web-site.sh" ]; then
  "$top/scripts/web-site.sh"
fi
