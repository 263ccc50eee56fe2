/*
 * Checks how the counters moved by one event are merged into the three mission lists of a player
 * record. Each case gives the lists before, builds the counts to add, and names the lists expected
 * afterwards. Most counters are added up to the type's limit, while the level and rank reached
 * overwrite the old value.
 */
#include "game/profile/mission_counts.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace game {
namespace {

constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();

using Counts = std::vector<std::int32_t>;

TEST(MissionCounts, SumsAddUpToTheLimitAndTheReachedCountersAreSet) {
    struct Case {
        const char* name;
        Counts daily, weekly, allTime;  // before
        // A plain function pointer, so the lambdas in the table cannot capture anything; each
        // builds its counts afresh.
        MissionCounts (*counts)();
        Counts dailyAfter, weeklyAfter, allTimeAfter;
    };
    const Counts zeros13(13, 0);
    const Case cases[] = {
        {"nothing moves",
         Counts(9, 4), Counts(6, 4), zeros13, [] { return MissionCounts{}; },
         Counts(9, 4), Counts(6, 4), zeros13},
        {"a sum stops at the limit",
         {1, kTop - 2, 0, 0, 0, 0, 0, 0, 0}, Counts(6, 0), zeros13,
         [] {
             MissionCounts c;
             // The counter stands 2 below the limit, so adding 5 must stop at the limit instead of
             // wrapping to a negative number.
             c[DailyObjectives::StandardLevelPlayed] = 5;
             c[WeeklyObjectives::ChainFlip] = 2;
             return c;
         },
         {1, kTop, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 2, 0}, zeros13},
        // How far the player has got replaces what was there, even a larger number.
        {"the level and the rank reached are set",
         Counts(9, 0), Counts(6, 0), {0, 0, 0, 0, 40, 6, 0, 0, 0, 0, 0, 0, 0},
         [] {
             MissionCounts c;
             // The level goes from 40 down to 9 and the rank from 6 to 1, which a sum or a maximum
             // would not give.
             c.levelReached = 9;
             c.rankReached = 1;
             c[AllTimeObjectives::Pawn] = 14;
             return c;
         },
         Counts(9, 0), Counts(6, 0), {0, 0, 0, 0, 9, 1, 0, 0, 0, 14, 0, 0, 0}},
        // A file may hold shorter lists: a counter that moves is made room for, the others stay out.
        {"short lists grow only for a counter that moves",
         {1}, {}, {3, 3},
         [] {
             MissionCounts c;
             // RefillLife is entry 3, so a daily list of one grows to four with zeros between.
             // CoinsSpent is entry 6 and takes the all-time list from two to seven. The weekly
             // list has no moving counter and stays empty.
             c[DailyObjectives::RefillLife] = 1;
             c[AllTimeObjectives::CoinsSpent] = 100;
             return c;
         },
         {1, 0, 0, 1}, {}, {3, 3, 0, 0, 0, 0, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerData data;
        data.dailyAchievementValue = c.daily;
        data.weeklyAchievementValue = c.weekly;
        data.allTimeAchievementValue = c.allTime;
        AddMissionCounts(data, c.counts());
        EXPECT_EQ(*data.dailyAchievementValue, c.dailyAfter);
        EXPECT_EQ(*data.weeklyAchievementValue, c.weeklyAfter);
        EXPECT_EQ(*data.allTimeAchievementValue, c.allTimeAfter);
    }
}

}  // namespace
}  // namespace game
