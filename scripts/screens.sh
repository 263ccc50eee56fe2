#!/usr/bin/env bash
# Draws the screens of docs/screens/ with the game's own --screenshot, one line per picture. Each starts from a
# profile of its own (a new one with the fields given changed), dated now, so the lives timers read as in play.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$top/build}
out=$top/docs/screens
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# profile NAME FIELD=JSON ...: a save folder of its own holding a new profile with those fields.
profile() {
    local name=$1
    shift
    BUILD=$build "$top/scripts/make_profile.sh" "$work/$name" "$@"
    echo "$work/$name"
}

# shot NAME SAVE_DIR ARGS...: the game's frame, drawn offscreen into docs/screens/NAME.png.
shot() {
    local name=$1 dir=$2
    shift 2
    "$build/turnstone" --save-dir "$dir" --seed 7 --screenshot "$out/$name.png" "$@"
}

shot home_stars_delivered "$(profile home level=12 yellowStars=45 newYellowStars=8 lives=3 lifeRefTime=now-55 coins=1240 rankingLocked=false)" --at 1.75
shot settings_panel "$(profile settings level=12 lives=5 hintOn=true hapticsOn=true)" --tap 965,1800@0.8 --at 1.2
shot refill_panel "$(profile refill level=12 lives=0 lifeRefTime=now-345 coins=1240)" --tap 540,980@0.8 --at 1.3
shot tip_level_9 "$(profile tip level=9 lives=5)" --tap 540,980@0.8 --at 1.6
shot locked_tab_message "$(profile locked level=3 lives=4 lifeRefTime=now-1200)" --tap 900,110@0.8 --at 1.1
shot landscape_window "$(profile landscape level=27 lives=5 yellowStars=62 coins=815 rankingLocked=false)" --size 1920x1080 --at 1.2
shot tall_phone "$(profile tall level=27 lives=2 lifeRefTime=now-600 yellowStars=62 infiniteLifeOn=false rankingLocked=false achievementsLocked=false)" --size 1080x2592 --at 1.2
