# Sourced by kill-test.sh and soak.sh: sets `play`, the game's flags that play it headless without a player, for
# about CYCLES x 14 s of game time (CYCLES given as $1).
#
# Until the game plays itself, taps do: each 14 s cycle presses Play on the home screen, taps twelve board cells
# (rotating over the 5 x 5 grid, which also falls on cells of the 6 x 6 board), then taps where the level's Exit
# and the home screen's Refill lives stand. Every step that lands saves the profile.
# With autoplay in the game this becomes: play="--autoplay greedy"
scripted_taps() {
  local cycles=$1 xs=(253 396 539 683 826) ys=(1333 1190 1047 903 760) flags=() c i at cell
  for ((c = 0; c < cycles; c++)); do
    at=$((c * 1400))  # hundredths of a second
    flags+=(--tap "539,460@$((at / 100))")
    for ((i = 0; i < 12; i++)); do
      cell=$(((c * 7 + i * 3) % 25))
      at=$((c * 1400 + 100 + i * 85))
      flags+=(--tap "${xs[cell % 5]},${ys[cell / 5]}@$((at / 100)).$((at % 100 / 10))$((at % 10))")
    done
    flags+=(--tap "539,150@$((c * 14 + 12)).5" --tap "539,150@$((c * 14 + 13)).3")
  done
  echo "${flags[@]}"
}
play=$(scripted_taps "$1")
