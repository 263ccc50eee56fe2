#pragma once

#include <cstdint>

#include "game/profile/player_data.h"

namespace game {

// A first start's profile, made at local time `nowTicks`: the missions' day and week begin at that day's midnight,
// the lives clocks at `nowTicks`.
PlayerData NewProfile(std::int64_t nowTicks);

// A loaded record with each null array read as a new profile's, and the booster arrays grown to one entry per
// booster with a new profile's entries: the game indexes them without checking.
PlayerData WithEveryArray(PlayerData loaded);

// A loaded record with what no play can produce brought into range: the level numbers at least 1, the lives
// 0 to kMaxLives, no more final chests opened than the red stars paid for, every other count and every array
// element at least 0.
PlayerData InPlayableRange(PlayerData loaded);

}  // namespace game
