#pragma once

#include <cstdint>

#include "game/profile/player_data.h"  // kMaxLives: the profile holds the lives

namespace game {

// What the player pays and holds, the same for every screen that checks it before the flow charges it.
inline constexpr std::int32_t kBonusLevelPrice = 50;      // yellow stars
inline constexpr std::int32_t kLivesRefillPrice = 100;    // coins
inline constexpr std::int32_t kContinuePrice = 250;       // coins, for kContinueMoves more moves
inline constexpr std::int32_t kContinueMoves = 3;

}  // namespace game
