#pragma once

#include "game/profile/unlocks.h"

namespace game::scene {

// The ranks open with the first red star, so a new player sees the ladder early; the missions and each booster
// only after some play, so a new player meets one new thing at a time.
inline constexpr RedStarUnlocks kRedStarUnlocks{.boosters = {15, 50, 75}, .ranking = 1, .missions = 30};

}  // namespace game::scene
