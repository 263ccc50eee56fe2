#pragma once

#include <cstdint>

#include "game/profile/player_data.h"

namespace game {

// A first start's profile, made at local time `nowTicks`: the missions' day and week begin at that day's midnight,
// the lives clocks at `nowTicks`.
PlayerData NewProfile(std::int64_t nowTicks);

// A loaded record with each null array read as a new profile's: the game indexes every array without checking.
PlayerData WithEveryArray(PlayerData loaded);

}  // namespace game
