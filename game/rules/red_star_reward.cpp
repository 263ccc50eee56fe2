/*
 * Works out the red stars for a won level by listing the factors that apply and multiplying the
 * base by each.
 */
#include "game/rules/red_star_reward.h"

namespace game {
namespace {

constexpr std::int32_t kBaseRedStars = 1;
constexpr std::int32_t kSuperHardFactor = 3;
constexpr std::int32_t kHardFactor = 2;
constexpr std::int32_t kFirstTryFactor = 2;

}  // namespace

RedStarReward LevelRedStarReward(DifficultyLevel difficulty, bool firstTry) {
    RedStarReward reward;
    reward.base = kBaseRedStars;
    if (difficulty == DifficultyLevel::SuperHard) reward.factors.push_back({RedStarMark::SuperHard, kSuperHardFactor});
    if (difficulty == DifficultyLevel::Hard) reward.factors.push_back({RedStarMark::Hard, kHardFactor});
    if (firstTry) reward.factors.push_back({RedStarMark::FirstTry, kFirstTryFactor});
    // With no factor the base stands; super hard at first try gives the most, 1 * 3 * 2 = 6.
    reward.total = reward.base;
    for (const RedStarFactor& f : reward.factors) reward.total *= f.factor;
    return reward;
}

}  // namespace game
