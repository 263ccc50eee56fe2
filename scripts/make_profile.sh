#!/usr/bin/env bash
# Writes a save folder holding a new profile with the given fields changed, dated with the local time of now:
#   scripts/make_profile.sh DIR [FIELD=JSON ...]      a value "now-S" is the date-time S seconds ago
# Needs a built turnstone-tool (BUILD, default build/).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$top/build}
dir=$1
shift
mkdir -p "$dir"
python3 - "$top/tests/data/save/new_profile.json" "$dir/profile.json" "$@" <<'PY'
import json, sys, time
record = json.load(open(sys.argv[1]))
local = time.time() + time.localtime().tm_gmtoff
now_ticks = 621355968000000000 + int(local * 10_000_000)
for change in sys.argv[3:]:
    key, value = change.split("=", 1)
    if value.startswith("now-"):
        record[key] = {"ticks": now_ticks - int(float(value[4:]) * 10_000_000), "kind": 2}
    else:
        record[key] = json.loads(value)
json.dump(record, open(sys.argv[2], "w"))
PY
"$build/turnstone-tool" save write "$dir/profile.json" "$dir/jjvr6wh28QN0.pvs" >/dev/null
rm "$dir/profile.json"
