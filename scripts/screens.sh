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

# The shapes every screen is drawn at: SIZE and the folder under docs/screens/ (none for the canvas's own shape).
shapes=("1080x1920:" "540x960:small" "1080x2592:tall")

# shot NAME SAVE_DIR ARGS...: the game's frame, drawn offscreen into $out/NAME.png (docs/screens/) (--seed 7 unless SEED)
# and at every shape of `shapes` into its folder, each from a copy of the save folder; a shot given its own --size
# is drawn once. A tap X,Y is a point of the 1080 x 1920 canvas: "c:X,Y" holds to the centre of a taller canvas,
# "t:X,Y" to its top and "h:X,Y" as the home tab's play button does (see home_shift), as what it taps does; a
# plain one holds to the bottom edge.
shot() {
    local name=$1 dir=$2
    shift 2
    # ONLY=WORD draws only the pictures whose path holds WORD (ONLY=lang/ the languages' alone).
    [ -z "${ONLY:-}" ] || [[ "$out/$name" == *"$ONLY"* ]] || return 0
    local only=()
    [[ " $* " == *" --size "* ]] && only=("1080x1920:")
    for shape in "${only[@]:-${shapes[@]}}"; do
        local size=${shape%%:*} folder=${shape#*:}
        local height
        height=$(python3 -c "w, h = map(int, '$size'.split('x')); print(round(min(max(1080 * h / w, 1920), 1080 * 2.4)))")
        local extra=$((height - 1920)) args=() arg
        for arg in "$@"; do
            case $arg in
                c:*) arg=$(shift_tap "${arg#c:}" $((extra / 2))) ;;
                t:*) arg=$(shift_tap "${arg#t:}" "$extra") ;;
                h:*) arg=$(shift_tap "${arg#h:}" "$(home_shift "${arg#h:}" "$extra")") ;;
            esac
            args+=("$arg")
        done
        local run="$work/run-$name-${folder:-canvas}"
        rm -rf "$run"
        cp -r "$dir" "$run"
        mkdir -p "$out/$folder"
        local sized=()
        [ ${#only[@]} -eq 0 ] && sized=(--size "$size")
        "$build/turnstone" --save-dir "$run" --seed "${SEED:-7}" --screenshot "$out/$folder/$name.png" \
            "${sized[@]}" "${args[@]}"
    done
}

# shift_tap X,Y@SECONDS DY: the tap DY canvas units higher.
shift_tap() {
    local point=${1%@*} time=${1#*@}
    echo "${point%,*},$((${point#*,} + $2))@$time"
}

# home_shift X,Y@SECONDS EXTRA: how far a point of the home tab at or over its bonus button (710 up) rises on a
# canvas EXTRA units taller: the button holds to the centre, the top bar (185 down) to the top, what lies between
# in proportion.
home_shift() {
    local point=${1%@*}
    python3 -c "print(round($2 * (0.5 + 0.5 * (${point#*,} - 710) / (1920 - 185 - 710))))"
}

# settings DIR JSON: the save folder DIR with JSON as its settings.json; prints the folder.
settings() {
    printf '%s\n' "$2" >"$1/settings.json"
    echo "$1"
}

# content NAME RECORD: the shipped content with level 6 playing the level record RECORD (JSON); prints the folder.
content() {
    cp -r "$top/content" "$work/content-$1"
    [ -z "${2:-}" ] || printf '%s\n' "$2" >"$work/content-$1/Levels/Intro/Intro_5.json"
    echo "$work/content-$1"
}

# taps TAP...: the --tap flags of each X,Y@SECONDS.
taps() { for tap in "$@"; do printf -- '--tap %s ' "$tap"; done; }

shot home_stars_delivered "$(profile home level=12 yellowStars=45 newYellowStars=8 lives=3 lifeRefTime=now-55 coins=1240 rankingLocked=false)" --at 1.75
shot settings_panel "$(profile settings level=12 lives=5 hintOn=true hapticsOn=true)" --tap t:965,1800@0.8 --at 1.2
shot refill_panel "$(profile refill level=12 lives=0 lifeRefTime=now-345 coins=1240)" --tap h:540,980@0.8 --at 1.3
shot tip_level_9 "$(profile tip level=9 lives=5)" --tap h:540,980@0.8 --at 1.6
shot locked_tab_message "$(profile locked level=3 lives=4 lifeRefTime=now-1200)" --tap 900,110@0.8 --at 1.1
shot landscape_window "$(profile landscape level=27 lives=5 yellowStars=62 coins=815 rankingLocked=false)" --size 1920x1080 --at 1.2
shot tall_phone "$(profile tall level=27 lives=2 lifeRefTime=now-600 yellowStars=62 infiniteLifeOn=false rankingLocked=false achievementsLocked=false)" --size 1080x2592 --at 1.2

# Level 6 with every booster in stock, started by the home tab's play button; its cell (1,3) is a move.
boosters="level=6 lives=5 redStars=80 rankIndex=1 boostersLocked=[false,false,false] boosters=[3,2,1]"
play=h:540,980@0.2
move=c:611,1259@2.3333
shot level-mid-move "$(profile mid $boosters)" --content-dir "$(content shipped)" --at 2.7833 $(taps $play $move)
shot level-win-stars "$(profile win $boosters)" --content-dir "$(content any '{"goals":[6],"goalSubUnits":[0],"nbByGoal":[3],"difficulty":0,"nbMoves":12}')" --at 6.6333 $(taps $play $move)
shot level-continue-panel "$(profile continue $boosters)" --content-dir "$(content short '{"goals":[6,0],"goalSubUnits":[0,0],"nbByGoal":[3,60],"difficulty":0,"nbMoves":1}')" --at 5.3333 $(taps $play $move)
shot level-booster-selected "$(profile booster $boosters)" --content-dir "$(content booster-content)" --at 3.2333 $(taps $play 540,280@2.5333)
# With seed 16 these moves leave the endless level's board without a move after the last one.
stuck="h:540,980@0.2000 c:327,832@2.1499 c:753,1259@4.3665 c:469,1259@6.6665 c:896,974@8.9665 c:611,1259@11.2665 c:896,1401@13.5665 c:896,690@15.7832 c:469,690@18.1665 c:611,832@21.8832 c:327,974@24.2665 c:327,1401@26.7832 c:469,1259@28.9999 c:753,1117@32.4832 c:469,832@34.9332 c:327,690@37.1499 c:753,974@39.6665 c:896,1401@41.9665 c:896,1117@44.4165 c:753,690@46.7165 c:327,1259@49.0165 c:469,832@51.4665 c:327,1117@55.0165 c:327,832@59.7665 c:327,974@61.9832 c:611,974@64.2832 c:611,1259@66.7332 c:611,832@69.0332 c:896,690@71.3332 c:896,974@73.6332 c:327,690@75.9332 c:184,690@80.7665 c:896,1117@83.1499 c:611,974@85.4499 c:753,832@87.8999 c:611,690@90.1999 c:469,1117@94.5165 c:753,1259@96.8165 c:753,1401@99.0332 c:327,690@104.0499 c:469,1401@106.3499 c:184,832@108.6499 c:469,1401@111.0332 c:611,1259@113.3332 c:327,1117@115.9665 c:896,974@118.1832 c:896,1117@120.5665 c:327,832@122.8665 c:327,832@125.1665 c:896,1117@127.5499 c:327,1401@129.8499 c:327,1401@132.0665 c:611,1117@134.3665 c:327,690@136.5832 c:469,1117@138.8832 c:469,974@141.2665 c:469,1401@146.0165 c:896,690@148.3165 c:469,690@150.5332 c:896,1401@152.7499 c:184,1117@154.9665 c:469,1259@157.2665 c:327,1117@159.5665 c:469,1401@162.0165"
SEED=16 shot level-stuck-panel "$(profile stuck $boosters)" --content-dir "$(content endless '{"goals":[1],"goalSubUnits":[0],"nbByGoal":[999],"difficulty":0,"nbMoves":99}')" --at 165.3333 $(taps $stuck)

# The red-star ladder: the end panel counting a SuperHard first try, the ranks tab, its top, a new rank, a reward.
superhard='{"goals":[6],"goalSubUnits":[0],"nbByGoal":[3],"difficulty":2,"nbMoves":2}'
shot end-panel-superhard-count "$(profile superhard $boosters redStars=60 rankIndex=1 firstTry=true)" --content-dir "$(content superhard-level "$superhard")" --at 10.9 $(taps $play $move)
# The same win tapped through: a tap after the win lands every star and shows the way on at once.
shot end-panel-tapped-through "$(profile tapped $boosters redStars=60 rankIndex=1 firstTry=true)" --content-dir "$(content tapped-level "$superhard")" --at 5.6 $(taps $play $move 540,600@5.0)
ranks=900,110@0.8
shot ranks-tab-ready-steps "$(profile ranks level=20 lives=5 redStars=120 rankingLocked=false rankIndex=2)" --at 1.6 --tap $ranks
collected='rankingRewardState=[1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1]'
shot ranks-final-block "$(profile top level=90 lives=5 redStars=2160 rankingLocked=false rankIndex=14 $collected)" --at 1.6 --tap $ranks
shot new-rank-panel "$(profile newrank level=30 lives=5 redStars=210 rankingLocked=false rankIndex=2)" --at 1.0
almost='rankingRewardState=[1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,0]'
shot reward-panel-top-step "$(profile reward level=90 lives=5 redStars=2000 rankingLocked=false rankIndex=14 $almost)" --at 2.4 $(taps $ranks 900,1597@1.6)
shot bonus-one-move-panel "$(profile bonus level=9 bonusLevel=1 yellowStars=60 lives=5 rankingLocked=false rankIndex=1 redStars=60)" --at 3.4 --tap c:540,710@0.8
# The lesson and the level's settings. The lesson's panels go on at a tap anywhere once they have been read.
lesson="$(taps 540,300@1.2 540,300@3.4 540,300@5.6)"
shot tutorial-first-panel "$(profile lesson1 level=1)" --at 1.3
shot tutorial-prescribed-move "$(profile lesson2 level=1)" --at 7.0 $lesson
# The prescribed moves' cells (1,3), (3,0), (3,2) and (2,2), each tapped once its hand shows.
moves="$(taps c:682,1191@7.2 c:253,903@10.0 c:539,903@14.5 c:539,1047@17.2)"
shot tutorial-blue-and-orange "$(profile lesson3 level=1)" --at 14.4 $lesson $moves
shot tutorial-chains "$(profile lesson4 level=1)" --at 20.9 $lesson $moves
shot info-screen-level-4 "$(profile info4 level=4 lives=5)" --at 2.0 $(taps h:540,980@0.2)
shot level-settings-panel "$(profile levelsettings level=6 lives=5)" --at 3.5 $(taps h:540,980@0.2 540,95@3.0)
shot level-rules-page "$(profile rules level=6 lives=5)" --at 3.8 $(taps h:540,980@0.2 540,95@3.0 c:120,1454@3.4)
# Leaving from the pause panel asks first; a mouse resting on (1,3) lights its stone and the group it would turn.
shot level-leave-question "$(profile leave level=6 lives=5)" --at 3.9 $(taps h:540,980@0.2 540,95@3.0 c:335,528@3.4)
shot level-pointer-preview "$(profile preview $boosters)" --content-dir "$(content preview)" --at 2.6 --tap $play --point c:611,1259@2.3
# Symbols on the stones: a move's tokens flying to their counters, each with its stone's symbol; then paused.
symbols='{"symbols":true}'
shot level-symbols "$(settings "$(profile symbols $boosters)" "$symbols")" --content-dir "$(content symbols '{"goals":[3,5],"goalSubUnits":[0,0],"nbByGoal":[20,30],"difficulty":0,"nbMoves":20}')" --at 3.5 $(taps $play $move)
shot level-symbols-paused "$(settings "$(profile symbolspause $boosters)" "$symbols")" --at 3.5 $(taps $play 540,95@3.0)
shot settings-panel-symbols-less-motion "$(settings "$(profile settingson level=12 lives=5)" '{"symbols":true,"lessMotion":true}')" --tap t:965,1800@0.8 --at 1.2
# By keys: the arrows' cursor over the board, the focus ring that Tab moves over the home tab and the pause panel,
# and the lesson played by Enter, its cursor on the prescribed cell.
shot level-keyboard-cursor "$(profile cursor $boosters)" --content-dir "$(content cursor)" --at 3.0 --tap $play --key Left@2.6 --key Left@2.7 --key Up@2.8
shot home-focus-ring "$(profile focus level=12 lives=5)" --at 1.2 --key Tab@0.8 --key Tab@0.9 --key Tab@1.0
shot level-settings-focus "$(profile settingsfocus level=6 lives=5)" --at 3.9 $(taps h:540,980@0.2 540,95@3.0) --key Tab@3.5 --key Tab@3.6
shot tutorial-keyboard-cursor "$(profile lessonkeys level=1)" --at 7.3 --key Enter@1.2 --key Enter@3.4 --key Enter@5.6 --key Up@7.0
# The title mid-wave: level 2 plays the pawn wave, here on its way back.
shot home_title_wave "$(profile title level=2 lives=5 yellowStars=20 coins=640)" --at 4.9
# The missions tab, its reference times at today's midnight and two days before it, so no day change runs.
since=$(( $(date +%s) - $(date -d 'today 00:00' +%s) ))
missions="level=40 lives=5 coins=860 redStars=260 rankIndex=3 achievementsLocked=false rankingLocked=false dayRefTime=now-$since weekRefTime=now-$((since + 2 * 86400))"
daily='dailyAchievementValue=[1,15,2,0,731,42,1,0,0] dailyAchievementState=[1,0,0,0,0,0,0,0,0] dailyGreenStars=10'
shot missions-daily-ready "$(profile daily $missions $daily)" --at 1.6 --tap 540,110@0.8
shot missions-green-stars-flying "$(profile stars $missions $daily)" --at 1.62 $(taps 540,110@0.8 t:910,1060@1.4)
shot missions-chest-info "$(profile chest $missions $daily)" --at 1.6 $(taps 540,110@0.8 t:660,1430@1.3)
alltime='allTimeAchievementValue=[1420,260,260,9,151,3,350,4,1,9800,35,2,18] allTimeAchievementState=[1,1,1,0,0,3,0,0,0,0,0,0,0]'
shot missions-all-time "$(profile alltime $missions $alltime)" --at 1.6 --tap 540,110@0.8

# In each language the build compiled, English first, or those LANGUAGES names (docs/screens/lang/CODE/): the home
# tab, a level in the middle of a move, the end panel once its stars are counted, and the missions tab.
for code in ${LANGUAGES:-en $(cd "$build/locale" && ls *.mo 2>/dev/null | sed 's/\.mo$//' | grep -vx qps)}; do
    out=$top/docs/screens/lang/$code
    shot home "$(profile "home-$code" level=12 yellowStars=45 lives=3 lifeRefTime=now-55 coins=1240 rankingLocked=false)" --lang "$code" --at 1.75
    shot level "$(profile "level-$code" $boosters)" --content-dir "$(content "level-$code")" --lang "$code" --at 2.7833 $(taps $play $move)
    shot end-panel "$(profile "end-$code" $boosters redStars=60 rankIndex=1 firstTry=true)" --content-dir "$(content "end-$code" "$superhard")" --lang "$code" --at 5.6 $(taps $play $move 540,600@5.0)
    shot missions "$(profile "missions-$code" $missions $daily)" --lang "$code" --at 1.6 --tap 540,110@0.8
done
