#!/usr/bin/env bash
# po/turnstone.pot is what scripts/pot.sh writes from the sources as they stand, but for its date: a text marked
# for translation and missing from the template, or a template text the sources no longer have, fails here.
# Usage: template_current_test.sh SOURCE_DIR
set -euo pipefail
top=$1
fresh=$(mktemp)
trap 'rm -f "$fresh"' EXIT
"$top/scripts/pot.sh" "$fresh" 2>/dev/null
if ! diff <(grep -v '^"POT-Creation-Date:' "$top/po/turnstone.pot") <(grep -v '^"POT-Creation-Date:' "$fresh") >&2; then
  echo "po/turnstone.pot is not current: run scripts/pot.sh" >&2
  exit 1
fi
