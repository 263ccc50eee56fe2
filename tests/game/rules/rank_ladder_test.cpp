/*
 * Pins the arithmetic of the red star ladder: the rank a count of stars reaches, the length of the
 * bar drawn for it, the reward steps, and the chests earned past 2000 stars. Counts are tried on
 * both sides of a threshold and at the limits of 32 bits.
 */
#include "game/rules/rank_ladder.h"

#include <gtest/gtest.h>

#include <limits>

namespace game {
namespace {

TEST(RankLadder, RanksCountTheThresholdsReached) {
    struct Case {
        std::int32_t redStars;
        int rank;
    };
    for (const Case c : {Case{0, 0}, Case{49, 0}, Case{50, 1}, Case{199, 2}, Case{200, 3}, Case{1999, 13},
                         Case{2000, 14}, Case{90000, 14}}) {
        EXPECT_EQ(RankIndex(c.redStars), c.rank) << c.redStars;
    }
}

TEST(RankLadder, TheFillReachesEachThresholdsLengthWithItsCount) {
    EXPECT_FLOAT_EQ(FillLength(0), 0);
    // Half of the 50 stars to the first threshold fill half of its 1400.
    EXPECT_FLOAT_EQ(FillLength(25), 700);
    EXPECT_FLOAT_EQ(FillLength(50), 1400);
    EXPECT_FLOAT_EQ(FillLength(75), 2000);
    EXPECT_FLOAT_EQ(FillLength(120), 2840);
    EXPECT_FLOAT_EQ(FillLength(1800), 1400 + 1200 * 12);
    EXPECT_FLOAT_EQ(FillLength(2000), 17000);
    EXPECT_FLOAT_EQ(FillLength(5000), 17000);
    // Each rank's stretch grows with its stars, never back.
    for (std::int32_t r = 1; r <= 2000; ++r) EXPECT_GT(FillLength(r), FillLength(r - 1)) << r;
}

TEST(RankLadder, StepsAndChests) {
    EXPECT_EQ(RewardStep(14), 0);
    EXPECT_EQ(RewardStep(15), 1);
    EXPECT_EQ(RewardStep(2000), 29);
    EXPECT_EQ(ChestCount(2099, 0), 0);
    EXPECT_EQ(ChestCount(2100, 0), 1);
    EXPECT_EQ(ChestCount(2100, 1), 0);
    // 2150 is 150 past the ladder's 2000, and the one chest already taken used up 100 of these.
    EXPECT_EQ(ExtraRedStars(2150, 1), 50);
    // Counts no play reaches still give the arithmetic's answer, not a wrapped one.
    constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();
    // One chest earned less 21,474,837 taken; multiplying those by 100 would already overflow 32
    // bits.
    EXPECT_EQ(ChestCount(2100, 21'474'837), -21'474'836);
    EXPECT_EQ(ExtraRedStars(kTop, kTop), std::int64_t{kTop} - 100 * std::int64_t{kTop} - 2000);
    EXPECT_EQ(ChestCount(kTop, 0), (kTop - 2000) / 100);
    // Subtracting the lowest count goes past the 32-bit maximum, so the answer stops there.
    EXPECT_EQ(ChestCount(kTop, std::numeric_limits<std::int32_t>::min()), kTop);
    // The reward steps are the dots but the one at 30.
    std::size_t step = 0;
    // The index moves only for a kept dot, so the check after the loop also proves that no reward
    // step is left over.
    for (const std::int32_t dot : dotSteps) {
        if (dot == 30) continue;
        EXPECT_EQ(rewardSteps[step++], dot);
    }
    EXPECT_EQ(step, kRewardStepCount);
}

}  // namespace
}  // namespace game
