/*
 * Checks that a won level pays one red star multiplied by a factor for its difficulty and another
 * for a first try. The list of factors must explain the total it comes with.
 */
#include "game/rules/red_star_reward.h"

#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

TEST(RedStarReward, TheDifficultyAndAFirstTryMultiplyOneRedStar) {
    struct Case {
        DifficultyLevel difficulty;
        bool firstTry;
        std::vector<RedStarMark> marks;
        std::int32_t total;
    };
    // A super hard level won at the first try pays 1 * 3 * 2 = 6. The marks are compared in order,
    // the difficulty before the first try.
    const Case cases[] = {
        {DifficultyLevel::Normal, false, {}, 1},
        {DifficultyLevel::Normal, true, {RedStarMark::FirstTry}, 2},
        {DifficultyLevel::Hard, false, {RedStarMark::Hard}, 2},
        {DifficultyLevel::Hard, true, {RedStarMark::Hard, RedStarMark::FirstTry}, 4},
        {DifficultyLevel::SuperHard, false, {RedStarMark::SuperHard}, 3},
        {DifficultyLevel::SuperHard, true, {RedStarMark::SuperHard, RedStarMark::FirstTry}, 6},
    };
    for (const Case& c : cases) {
        const RedStarReward reward = LevelRedStarReward(c.difficulty, c.firstTry);
        EXPECT_EQ(reward.base, 1);
        std::vector<RedStarMark> marks;
        std::int32_t product = reward.base;
        // Multiplying the listed factors again catches a total that was worked out apart from
        // them.
        for (const RedStarFactor& f : reward.factors) {
            marks.push_back(f.mark);
            product *= f.factor;
        }
        EXPECT_EQ(marks, c.marks) << c.total;
        EXPECT_EQ(reward.total, c.total);
        EXPECT_EQ(product, c.total);
    }
}

}  // namespace
}  // namespace game
