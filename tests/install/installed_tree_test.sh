#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a Debian desktop finds there: the game, its content
# (which the installed game reads rather than the source tree's), the menu entry and the icon at each size.
# Usage: installed_tree_test.sh BUILD_DIR "SIZE..."
set -euo pipefail
build=$1
sizes=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "installed tree: $*" >&2; exit 1; }

[ -x "$prefix/games/turnstone" ] || fail "no game at games/turnstone"
content="$prefix/share/games/turnstone/content"
[ -f "$content/Levels/Intro/Intro_5.json" ] || fail "no level records under $content"
[ -f "$content/1Shot/1Shot_001.json" ] || fail "no one-move layouts under $content"
entry="$prefix/share/applications/turnstone.desktop"
[ -f "$entry" ] || fail "no menu entry"
grep -qx 'Exec=turnstone' "$entry" || fail "the entry does not start the game"
grep -qx 'Icon=turnstone' "$entry" || fail "the entry names no icon"
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$entry" || fail "the entry is not valid"; fi
for size in $sizes; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/turnstone.png"
  [ -f "$icon" ] || fail "no ${size}px icon"
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  read -r width height < <(od -An -tu1 -j16 -N8 "$icon" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "the ${size}px icon is ${width}x${height}"
done

# The installed game plays from its own content: started from elsewhere, it runs, and a record taken out of the
# installed tree is missed there, not found in the source tree.
saves=$(mktemp -d -p "$prefix")
(cd / && "$prefix/games/turnstone" --headless --frames 3 --save-dir "$saves") || fail "the installed game did not run"
rm "$content/Levels/Tuto_2/Tuto_1.json"
err=$(cd / && "$prefix/games/turnstone" --headless --frames 3 --save-dir "$saves" 2>&1 >/dev/null || true)
case "$err" in
  *"$content"*) ;;
  *) fail "the installed game did not read its own content: $err" ;;
esac
echo "installed tree ok"
