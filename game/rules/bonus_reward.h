#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "game/rules/level_kind.h"
#include "game/shared/reward_types.h"

namespace game {

// A bonus level pays by how far its own score got: three steps of it, each worth more coins.
inline constexpr std::size_t kBonusSteps = 3;
using BonusStepScores = std::array<std::int32_t, kBonusSteps>;
inline constexpr BonusStepScores kOneMoveRewardSteps{8, 13, 16};   // stones the one move reaches
inline constexpr BonusStepScores kSurvivalRewardSteps{5, 8, 10};   // moves played
inline constexpr std::array<std::int32_t, kBonusSteps + 1> kBonusRewardCoins{5, 10, 20, 30};

// The steps of a kind of score; a level that keeps no score has none to reach.
const BonusStepScores* BonusRewardSteps(BonusScore kind);
// Steps the score reaches, 0 to 3.
int BonusStepsReached(BonusScore kind, std::int32_t score);
// What that many steps pay.
Reward BonusReward(int steps);

}  // namespace game
