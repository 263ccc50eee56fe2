/*
 * Maps a count of red stars onto a ladder of rewards: which rank and reward step it has reached,
 * and how long the ladder's fill is. Ranks and rewards are counted against two separate threshold
 * tables, both read in ascending order. The dots are placed with the same length function as the
 * fill, so the two stay aligned.
 */
#include "game/rules/rank_ladder.h"

namespace game {
namespace {

RewardUnit Flip(std::int32_t n) { return {RewardType::BoosterFlip, n}; }
RewardUnit Bomb(std::int32_t n) { return {RewardType::BoosterBomb, n}; }
RewardUnit Reverse(std::int32_t n) { return {RewardType::BoosterMono, n}; }
// The amount is minutes of unlimited hearts, not a number of lives.
RewardUnit Lives(std::int32_t minutes) { return {RewardType::InfiniteHeart, minutes}; }
RewardUnit Coins(std::int32_t n) { return {RewardType::Coin, n}; }

}  // namespace

const std::array<Reward, kRewardStepCount>& LadderRewards() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const std::array<Reward, kRewardStepCount> rewards = {{
        {Flip(3)},
        {Bomb(3), Coins(50)},
        {Reverse(3), Coins(50)},
        {Bomb(3), Lives(30), Coins(100)},
        {Flip(2), Reverse(2)},
        {Reverse(3), Lives(15), Coins(100)},
        {Flip(2), Bomb(2)},
        {Flip(3), Lives(15), Coins(100)},
        {Bomb(2), Reverse(2)},
        {Bomb(3), Lives(30), Coins(150)},
        {Flip(2), Reverse(2)},
        {Reverse(3), Lives(15), Coins(100)},
        {Flip(2), Bomb(2)},
        {Flip(3), Lives(15), Coins(100)},
        {Bomb(2), Reverse(2)},
        {Bomb(3), Lives(15), Coins(100)},
        {Flip(2), Reverse(2)},
        {Reverse(3), Lives(30), Coins(200)},
        {Flip(2), Bomb(2)},
        {Flip(3), Lives(15), Coins(100)},
        {Bomb(2), Reverse(2)},
        {Bomb(3), Lives(15), Coins(100)},
        {Flip(2), Reverse(2)},
        {Reverse(3), Lives(15), Coins(100)},
        {Flip(2), Bomb(2)},
        {Flip(3), Lives(15), Coins(100)},
        {Bomb(2), Reverse(2)},
        {Bomb(3), Lives(30), Coins(250)},
    }};
    return rewards;
}

const Reward& FinalReward() {
    static const Reward reward = {Flip(1), Bomb(1), Reverse(1), Coins(50)};
    return reward;
}

int RankIndex(std::int32_t redStars) {
    // Counts the thresholds met, so the result runs from 0 to rankSteps.size(), one past the last
    // index; check it before indexing rankSteps.
    int rank = 0;
    while (rank < static_cast<int>(rankSteps.size()) && redStars >= rankSteps[static_cast<std::size_t>(rank)]) ++rank;
    return rank;
}

// Counted over the first 13 thresholds only: the 14th is the top, where the limit holds the fill.
float FillLength(std::int32_t redStars) {
    // Stopping at the last index keeps rankSteps[i] readable below, even with more stars than the
    // top threshold.
    std::size_t i = 0;
    while (i < rankSteps.size() - 1 && redStars >= rankSteps[i]) ++i;
    float length = 0;
    if (i == 0) {
        length = static_cast<float>(redStars) / static_cast<float>(rankSteps[0]) * kFirstRankLength;
    } else {
        const auto from = static_cast<float>(rankSteps[i - 1]);
        const auto to = static_cast<float>(rankSteps[i]);
        // The first rank's length, i - 1 whole ranks, then the share of the current one: with i =
        // 3, two whole ranks plus the way from rankSteps[2] to rankSteps[3]. Exactly on a
        // threshold the share is 0, so the fill doesn't jump between ranks.
        length = kFirstRankLength + kRankLength * static_cast<float>(i - 1) +
                 (static_cast<float>(redStars) - from) / (to - from) * kRankLength;
    }
    return length < kMaxFillLength ? length : kMaxFillLength;
}

int RewardStep(std::int32_t redStars) {
    int step = 0;
    while (step < static_cast<int>(dotSteps.size()) && redStars >= dotSteps[static_cast<std::size_t>(step)]) ++step;
    return step;
}

// The fill touches a dot exactly when its threshold is met, which is when RewardStep counts it,
// unless the maximum length cuts the height short.
float DotHeight(std::size_t dot) { return FillLength(dotSteps[dot]); }

}  // namespace game
