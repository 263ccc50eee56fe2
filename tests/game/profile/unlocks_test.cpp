/*
 * Checks how a player's red star count opens boosters, the ranking and the achievements, using the
 * game's own threshold table. ApplyRedStarUnlocks changes the PlayerData in place and only ever
 * opens, so the tests set the flags and the count first and compare afterwards.
 */
#include "game/profile/unlocks.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/scene/economy_values.h"

namespace game {
namespace {

TEST(RedStarUnlocks, EachThresholdOpensWhatItNamesAtExactlyItsCount) {
    struct Case {
        std::int32_t redStars;
        std::vector<bool> boostersLocked;
        bool rankingLocked;
        bool achievementsLocked;
    };
    // The counts come in pairs around a threshold, such as 14 and 15 for the first booster, so a
    // comparison that is off by one fails on one side.
    const Case cases[] = {
        {0, {true, true, true}, true, true},       {1, {true, true, true}, false, true},
        {14, {true, true, true}, false, true},     {15, {false, true, true}, false, true},
        {29, {false, true, true}, false, true},    {30, {false, true, true}, false, false},
        {49, {false, true, true}, false, false},   {50, {false, false, true}, false, false},
        {74, {false, false, true}, false, false},  {75, {false, false, false}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.redStars);
        PlayerData data;
        data.redStars = c.redStars;
        ApplyRedStarUnlocks(data, scene::kRedStarUnlocks);
        EXPECT_EQ(data.boostersLocked, c.boostersLocked);
        EXPECT_EQ(data.rankingLocked, c.rankingLocked);
        EXPECT_EQ(data.achievementsLocked, c.achievementsLocked);
    }
}

TEST(RedStarUnlocks, NothingOpenIsLockedAgainAndOtherLengthsAreKept) {
    PlayerData data;
    // The fourth flag has no threshold of its own and must survive as it is.
    data.boostersLocked = std::vector<bool>{false, true, false, true};
    data.rankingLocked = false;
    data.achievementsLocked = false;
    ApplyRedStarUnlocks(data, scene::kRedStarUnlocks);
    EXPECT_EQ(data.boostersLocked, (std::vector<bool>{false, true, false, true}));
    EXPECT_FALSE(data.rankingLocked);
    EXPECT_FALSE(data.achievementsLocked);

    // Shorter than the table: 75 stars reach all three booster thresholds, yet the list must not
    // grow.
    data.boostersLocked = std::vector<bool>{true};
    data.redStars = 75;
    ApplyRedStarUnlocks(data, scene::kRedStarUnlocks);
    EXPECT_EQ(data.boostersLocked, (std::vector<bool>{false}));
}

}  // namespace
}  // namespace game
