/*
 * Checks when a player record starts a new mission day or week, and what is cleared then. Each
 * case takes a record played on a Monday, asks IsNewMissionDay about a later or earlier moment,
 * and then lets RunMissionDayChange act on it. The question has to come first, because the change
 * moves the reference times it is answered from.
 */
#include "game/profile/mission_day.h"

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "game/profile/missions.h"
#include "game/profile/new_profile.h"

namespace game {
namespace {

constexpr std::int64_t kDay = engine::kTicksPerDay;
constexpr std::int64_t kMondayMidnight = 639'334'080'000'000'000;
constexpr std::int64_t kMondayAfternoon = kMondayMidnight + 15 * engine::kTicksPerHour + 30 * engine::kTicksPerMinute;

// A profile made on Monday afternoon, with something of each list counted, collected and opened.
PlayerData PlayedOnMonday() {
    // The new profile already counts one login in entry 0 of the daily and weekly lists, which is
    // why the cases below start from a weekly login of 1.
    PlayerData data = NewProfile(kMondayAfternoon);
    data.dailyAchievementValue->at(1) = 15;
    data.dailyAchievementState->at(1) = 1;
    data.dailyGreenStars = 30;
    data.dailyRewardState->at(0) = 1;
    data.weeklyAchievementValue->at(2) = 900;
    data.weeklyGreenStars = 20;
    return data;
}

TEST(MissionDay, TheDayAndTheWeekStartAgainAtTheirMidnights) {
    const struct {
        const char* name;
        std::int64_t now;
        bool changes;
        // Logins are counted once per day change, not per day gone by: Sunday, six days later,
        // still gives 2. A new week starts again at 1.
        std::int32_t weeklyLogins;
        bool weekStarted;
        // The references land on the midnights of the current day and week, not on the moment
        // itself. After 17 days the day starts at day 17 and the week at day 14, two whole weeks
        // on.
        std::int64_t dayRef, weekRef;  // after the change
    } cases[] = {
        {"Monday night", kMondayMidnight + kDay - 1, false, 1, false, kMondayMidnight, kMondayMidnight},
        {"Tuesday", kMondayMidnight + kDay, true, 2, false, kMondayMidnight + kDay, kMondayMidnight},
        {"Sunday night", kMondayMidnight + 7 * kDay - 1, true, 2, false, kMondayMidnight + 6 * kDay, kMondayMidnight},
        {"the next Monday", kMondayMidnight + 7 * kDay, true, 1, true, kMondayMidnight + 7 * kDay,
         kMondayMidnight + 7 * kDay},
        {"17 days away", kMondayMidnight + 17 * kDay + 5, true, 1, true, kMondayMidnight + 17 * kDay,
         kMondayMidnight + 14 * kDay},
        {"the clock moved back", kMondayMidnight - 3 * kDay, false, 1, false, kMondayMidnight, kMondayMidnight},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerData data = PlayedOnMonday();
        const PlayerData before = data;
        EXPECT_EQ(IsNewMissionDay(data, c.now), c.changes);
        EXPECT_EQ(RunMissionDayChange(data, c.now), c.changes);
        EXPECT_EQ(data.dayRefTime.ticks, c.dayRef);
        EXPECT_EQ(data.weekRefTime.ticks, c.weekRef);
        EXPECT_EQ(data.weeklyAchievementValue->at(0), c.weeklyLogins);
        if (!c.changes) {
            // A clock set back must leave the whole record alone, so it cannot win a fresh day.
            EXPECT_EQ(data, before);
            continue;
        }
        // The daily list is cleared and then counts the login that brought the change, hence the
        // leading 1.
        EXPECT_EQ(*data.dailyAchievementValue, (std::vector<std::int32_t>{1, 0, 0, 0, 0, 0, 0, 0, 0}));
        EXPECT_EQ(data.dailyAchievementState->at(1), 0);
        EXPECT_EQ(data.dailyGreenStars, 0);
        EXPECT_EQ(data.dailyRewardState->at(0), 0);
        // Weekly progress survives a plain day change and is cleared only with the week.
        EXPECT_EQ(data.weeklyAchievementValue->at(2), c.weekStarted ? 0 : 900);
        EXPECT_EQ(data.weeklyGreenStars, c.weekStarted ? 0 : 20);
        EXPECT_FALSE(IsNewMissionDay(data, c.now));  // once a day
    }
}

}  // namespace
}  // namespace game
