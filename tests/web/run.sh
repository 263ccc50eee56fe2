#!/usr/bin/env bash
# The web app played in Debian's headless Chromium: tests/web/run.sh [TEST_NAME_WORD...]
# Builds the web app (scripts/web-build.sh) and the desktop game it is compared with, installs Chromium, Node and
# the pinned puppeteer-core when missing, then serves build-web/site/ on the loopback and runs app_test.mjs and
# level_frames_test.mjs.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)

# chromium-sandbox: where unprivileged user namespaces are off, its setuid helper is how a non-root user's
# Chromium sandboxes its pages.
"$top/scripts/deps.sh" chromium chromium-sandbox
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then "$top/scripts/deps.sh" nodejs npm; fi
if [ ! -f "$here/node_modules/.package-lock.json" ] || [ "$here/package-lock.json" -nt "$here/node_modules/.package-lock.json" ]; then
  (cd "$here" && npm ci --no-audit --no-fund --loglevel=error)
fi

"$top/scripts/build.sh" build turnstone turnstone-tool >&2
"$top/scripts/web-build.sh" >&2
site=$top/build-web/site

# What a first visit downloads, compressed as a server would send it.
for f in turnstone.wasm turnstone.js turnstone.data; do
  echo "# $f: $(stat -c %s "$site/$f") bytes, $(gzip -9 -c "$site/$f" | wc -c) gzipped"
done
status=0
node "$here/app_test.mjs" "$top" "$top/build" "$site" "$@" || status=1
node "$here/level_frames_test.mjs" "$top" "$top/build" "$site" "$@" || status=1
exit $status
