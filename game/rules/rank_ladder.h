#pragma once

#include <array>
#include <cstdint>

#include "game/shared/final_chest.h"
#include "game/shared/reward_types.h"

namespace game {

// The ladder's tables and arithmetic on plain numbers, so the ranking tab and the end-of-level panel draw one
// ladder.
inline constexpr std::size_t kRankCount = 15;
inline constexpr std::size_t kDotCount = 29;
inline constexpr std::size_t kRewardStepCount = 28;
// The first rank's stretch of the ladder is longer than the others.
inline constexpr float kFirstRankLength = 1400;
inline constexpr float kRankLength = 1200;
inline constexpr float kMaxFillLength = 17000;

inline constexpr std::array<std::int32_t, kRankCount - 1> rankSteps = {50,  100, 200,  300,  400,  550,  700,
                                                                       850, 1000, 1200, 1400, 1600, 1800, 2000};
inline constexpr std::array<std::int32_t, kDotCount> dotSteps = {
    15,  30,  50,  75,  100, 150, 200,  250,  300,  350,  400,  475,  550,  625, 700,
    775, 850, 925, 1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800, 1900, 2000};
inline constexpr std::array<std::int32_t, kRewardStepCount> rewardSteps = {
    15,  50,  75,  100, 150, 200,  250,  300,  350,  400,  475,  550,  625,  700,
    775, 850, 925, 1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800, 1900, 2000};
// Which of the five emblems, and which numeral, each rank wears.
inline constexpr std::array<int, kRankCount> rankImgIndex = {0, 0, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4};
inline constexpr std::array<int, kRankCount> rankNumberIndex = {0, 1, 0, 1, 2, 0, 1, 2, 3, 0, 1, 2, 3, 4, 0};
inline constexpr std::array<const char*, 5> rankNumber = {"I", "II", "III", "IV", "V"};

// What each reward step pays, in the order the reward panel shows it.
const std::array<Reward, kRewardStepCount>& LadderRewards();
const Reward& FinalReward();

int RankIndex(std::int32_t redStars);
// How far up the ladder the fill reaches for a count: a threshold's length is reached exactly with its count.
float FillLength(std::int32_t redStars);
// Counts dots reached, the one at 30 that pays nothing among them.
int RewardStep(std::int32_t redStars);
// The fill length of dot i's threshold: where the dot and its step sit on the ladder.
float DotHeight(std::size_t dot);

}  // namespace game
