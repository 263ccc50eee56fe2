#pragma once

#include <array>
#include <cstdint>

#include "game/profile/player_data.h"

namespace game {

// The red stars at which each part of the game opens.
struct RedStarUnlocks {
    std::array<std::int32_t, 3> boosters{};  // flip, bomb, reverse
    std::int32_t ranking = 0;
    std::int32_t missions = 0;
};

// Opens whatever the red stars have reached and never locks anything again: red stars are only ever earned, so
// what they open stays open. `data` holds its arrays, as the profile always does.
void ApplyRedStarUnlocks(PlayerData& data, const RedStarUnlocks& unlocks);

}  // namespace game
