#!/usr/bin/env bash
# Writes po/turnstone.pot, the texts a player reads, from the sources: pot.sh [OUT] (default po/turnstone.pot).
# Texts are marked with Tr, TrIn, TrCount and TrCountIn (game/shared/phrase.h), the web page's own with pageText
# (web/page.js); a comment starting TRANSLATORS: just before one goes to the translators with it. Locations name the
# file alone, so moving a line changes nothing, and a template that differs only by its date is left as it was.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$top/po/turnstone.pot}
cd "$top"
mapfile -t sources < <(find game app -name '*.cpp' -o -name '*.h' | LC_ALL=C sort)
common=(--from-code=UTF-8 --keyword --add-comments=TRANSLATORS: --add-location=file --package-name=Turnstone
  --package-version=0.1.0 --copyright-holder="The Turnstone developers"
  --msgid-bugs-address="the Turnstone issue tracker" -o "$out.new")
xgettext "${common[@]}" --language=C++ --keyword=Tr:1 --keyword=TrIn:1c,2 --keyword=TrCount:1,2 \
  --keyword=TrCountIn:1c,2,3 "${sources[@]}"
# The second pass adds to the first's template, whose header, not yet filled in, names no charset.
xgettext "${common[@]}" --join-existing --language=JavaScript --keyword=pageText:1c,2 web/page.js \
  2> >(grep -v -e 'CHARSET' -e 'Message conversion' >&2 || true)
undated() { grep -v '^"POT-Creation-Date:' "$1"; }
if [ -f "$out" ] && cmp -s <(undated "$out") <(undated "$out.new"); then rm "$out.new"; else mv "$out.new" "$out"; fi
