#!/usr/bin/env bash
# Assembles the web app from a web build: web-site.sh [WEB_BUILD_DIR] (default build-web) writes WEB_BUILD_DIR/site/
# with the page, its notices in each language of po/ (texts-CODE.json), the game's script, wasm and data, the
# manifest, icons drawn by the desktop's turnstone-tool, and a service worker whose cache is named after the build's
# contents.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
web_build=$(realpath -m "${1:-$top/build-web}")
site=$web_build/site
game_files=(turnstone.js turnstone.wasm turnstone.data)
page_files=(index.html page.css page.js manifest.webmanifest)
icon_sizes=(180 192 512)

for f in "${game_files[@]}"; do
  [ -f "$web_build/$f" ] || { echo "web-site: $web_build/$f is missing; run scripts/web-build.sh" >&2; exit 1; }
done

tool=$top/build/turnstone-tool
if [ ! -x "$tool" ]; then
  "$top/scripts/deps.sh"
  "$top/scripts/build.sh" build turnstone-tool >&2
fi

rm -rf "$site"
mkdir -p "$site"
for f in "${game_files[@]}"; do cp "$web_build/$f" "$site/"; done
for f in "${page_files[@]}"; do cp "$top/web/$f" "$site/"; done
texts=()
for po in "$top"/po/*.po; do
  code=$(basename "$po" .po)
  python3 "$top/scripts/page_texts.py" "$po" "$site/texts-$code.json"
  texts+=("texts-$code.json")
done
icons=()
for size in "${icon_sizes[@]}"; do
  "$tool" icon "$size" "$site/icon-$size.png" >/dev/null
  icons+=("icon-$size.png")
done

# The cache's name changes whenever any file it holds does, so a new build always replaces the old cache.
cached=(./ "${page_files[@]}" "${texts[@]}" "${game_files[@]}" "${icons[@]}")
build_id=$(cd "$site" && cat "${cached[@]:1}" "$top/web/sw.js" | sha256sum | cut -c1-16)
list=$(printf "'%s', " "${cached[@]}")
sed -e "s/@BUILD@/$build_id/" -e "s|@FILES@|${list%, }|" "$top/web/sw.js" > "$site/sw.js"
echo "web-site: $site (build $build_id)" >&2
