/*
 * Turns a bonus level's score into coins: the kind of score picks a row of thresholds, the number
 * of thresholds met is the step, and the step indexes the coin table.
 */
#include "game/rules/bonus_reward.h"

#include <algorithm>

namespace game {

const BonusStepScores* BonusRewardSteps(BonusScore kind) {
    switch (kind) {
        case BonusScore::PawnsReached: return &kOneMoveRewardSteps;
        case BonusScore::MovesPlayed: return &kSurvivalRewardSteps;
        case BonusScore::None: break;
    }
    return nullptr;
}

int BonusStepsReached(BonusScore kind, std::int32_t score) {
    const BonusStepScores* steps = BonusRewardSteps(kind);
    if (steps == nullptr) return 0;
    // A threshold counts once the score equals it: 13 pawns reached meets 8 and 13, so 2 steps.
    return static_cast<int>(std::count_if(steps->begin(), steps->end(), [score](std::int32_t s) { return score >= s; }));
}

Reward BonusReward(int steps) {
    // The coin table has an entry for 0 steps too, so the clamped range 0 to 3 pays from 5 to 30
    // coins.
    const auto reached = static_cast<std::size_t>(std::clamp(steps, 0, static_cast<int>(kBonusSteps)));
    return {RewardUnit{RewardType::Coin, kBonusRewardCoins[reached]}};
}

}  // namespace game
