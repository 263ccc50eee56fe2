#pragma once

#include <cstdint>

#include "game/profile/player_data.h"
#include "game/shared/reward_types.h"

namespace game {

// Adds a reward's units to the profile: coins and boosters added, infinite lives granted from `now`. A heart unit
// grants nothing.
void GrantReward(PlayerData& data, const Reward& reward, std::int64_t now);

}  // namespace game
