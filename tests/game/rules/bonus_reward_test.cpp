/*
 * Pins the pay of a bonus level at the edges of its steps. A score is first turned into a number
 * of steps reached, and that number alone, not the score, decides the one coin reward.
 */
#include "game/rules/bonus_reward.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(BonusReward, TheScorePaysByTheStepsItReaches) {
    struct Case {
        BonusScore kind;
        std::int32_t score;
        int steps;
        std::int32_t coins;
    };
    // Scores stand on both sides of a step: 7 pawns reach none and pay 5, 8 reach the first and
    // pay 10. Without a kind, even 99 reaches no step, which still pays 5.
    for (const Case c : {Case{BonusScore::PawnsReached, 0, 0, 5}, Case{BonusScore::PawnsReached, 7, 0, 5},
                         Case{BonusScore::PawnsReached, 8, 1, 10}, Case{BonusScore::PawnsReached, 12, 1, 10},
                         Case{BonusScore::PawnsReached, 13, 2, 20}, Case{BonusScore::PawnsReached, 16, 3, 30},
                         Case{BonusScore::PawnsReached, 25, 3, 30}, Case{BonusScore::MovesPlayed, 4, 0, 5},
                         Case{BonusScore::MovesPlayed, 5, 1, 10}, Case{BonusScore::MovesPlayed, 9, 2, 20},
                         Case{BonusScore::MovesPlayed, 10, 3, 30}, Case{BonusScore::None, 99, 0, 5}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.kind) << " " << c.score);
        EXPECT_EQ(BonusStepsReached(c.kind, c.score), c.steps);
        EXPECT_EQ(BonusReward(c.steps), (Reward{{RewardType::Coin, c.coins}}));
    }
}

}  // namespace
}  // namespace game
