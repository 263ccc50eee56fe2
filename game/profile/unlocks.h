#pragma once

#include <array>
#include <cstdint>

#include "game/profile/player_data.h"

namespace game {

// Red stars are only ever earned, so what they open stays open: the profile keeps the thresholds beside the
// flags they set, and the screens read only the flags.
inline constexpr std::array<std::int32_t, 3> kBoosterUnlockRedStars = {15, 50, 75};  // flip, bomb, reverse
inline constexpr std::int32_t kRankingUnlockRedStars = 1;
inline constexpr std::int32_t kMissionsUnlockRedStars = 30;

// Opens whatever the red stars have reached and never locks anything again. `data` holds its arrays, as the
// profile always does.
void ApplyRedStarUnlocks(PlayerData& data);

}  // namespace game
