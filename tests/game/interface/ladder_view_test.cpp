#include <gtest/gtest.h>

#include <cmath>

#include "game/interface/ladder_view.h"
#include "game/rules/rank_ladder.h"

namespace game {
namespace {

// Wherever the fill stands, the counter settles at or above the height asked, never within reach of a dot.
TEST(ClearOfDots, TheCounterKeepsItsReachFromEveryDotAndOnlyEverClimbs) {
    constexpr float kReach = 153;
    for (std::int32_t redStars = 0; redStars <= kLadderTop; redStars += 5) {
        const float asked = FillLength(redStars) + 500;
        const float height = ClearOfDots(asked, kReach);
        EXPECT_GE(height, asked) << redStars;
        for (std::size_t dot = 0; dot < kDotCount; ++dot) {
            EXPECT_GE(std::abs(height - DotHeight(dot)), kReach - 0.01f) << redStars << " red stars, dot " << dot;
        }
    }
}

TEST(ClearOfDots, AHeightAlreadyClearStaysWhereItIs) {
    const float between = (DotHeight(3) + DotHeight(4)) * 0.5f;
    ASSERT_GT(DotHeight(4) - DotHeight(3), 2 * 40.0f);
    EXPECT_FLOAT_EQ(ClearOfDots(between, 40), between);
}

}  // namespace
}  // namespace game
