/*
 * Checks how the daily and weekly mission lists start again at local midnight. The tests make a
 * profile for a Monday afternoon, fill it through Played, call RunMissionDayChange with another
 * time, and then look at the two reference times and the lists. A run moves the reference times
 * that the next run is judged against, so the order of calls on one record matters. The daylight
 * saving tests change the time zone of the whole process, and their fixture puts the old one back.
 */
#include "game/profile/mission_day.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "game/profile/missions.h"
#include "game/profile/new_profile.h"
#include "tests/support/test_platform.h"

namespace game {
namespace {

using testing_support::kMondayAfternoon;
constexpr std::int64_t kDay = engine::kTicksPerDay;
constexpr std::int64_t kHour = engine::kTicksPerHour;
// Taking off the part of a day that has passed leaves the midnight before, since local ticks are a
// whole multiple of kDay at midnight.
constexpr std::int64_t kMondayMidnight = kMondayAfternoon - kMondayAfternoon % kDay;

// A day of play: something of every list counted, collected and opened.
PlayerData Played(PlayerData data) {
    // The daily and weekly counters are added to, so repeated calls build on the logins already
    // counted. The all-time entries below are set outright and stay 1234 and 2 however often this
    // runs.
    for (std::int32_t& value : *data.dailyAchievementValue) value += 3;
    for (std::int32_t& value : *data.weeklyAchievementValue) value += 3;
    data.dailyAchievementState->at(0) = 1;
    data.weeklyAchievementState->at(0) = 1;
    data.dailyGreenStars = 50;
    data.weeklyGreenStars = 40;
    data.dailyRewardState->at(1) = 1;
    data.weeklyRewardState->at(1) = 1;
    data.allTimeAchievementValue->at(9) = 1234;
    data.allTimeAchievementState->at(9) = 2;
    return data;
}

// The rules hold member pointers to the list's fields, so one check serves both lists. A list
// started again keeps its length and holds zeros except for entry 0, which is 1 for the login that
// started it: five entries read 1, 0, 0, 0, 0.
void ExpectListsStartedAgain(const PlayerData& data, StarList list) {
    const StarListRules& rules = RulesOf(list);
    std::vector<std::int32_t> values((data.*rules.values)->size(), 0);
    values[0] = 1;
    EXPECT_EQ(*(data.*rules.values), values);
    EXPECT_EQ(*(data.*rules.states), std::vector<std::int32_t>((data.*rules.states)->size(), 0));
    EXPECT_EQ(*(data.*rules.chestStates), std::vector<std::int32_t>(kChestCount, 0));
    EXPECT_EQ(data.*rules.collectedGreenStars, 0);
}

// Made on a Monday afternoon and played every day at 10:00: each day starts the daily lists again and counts one
// more login of the week, until the next Monday starts the week again.
TEST(MissionDayChange, EachDayOfAWeekCountsALoginAndTheNextMondayStartsTheWeekAgain) {
    PlayerData data = Played(NewProfile(kMondayAfternoon));
    EXPECT_FALSE(RunMissionDayChange(data, kMondayMidnight + kDay - 1)) << "a tick before Tuesday";
    for (int day = 1; day <= 6; ++day) {
        SCOPED_TRACE(day);
        // Read before Played adds its 3, so a week that stood at 1 has to stand at 5 after this
        // day's run.
        const std::int32_t weekLogins = data.weeklyAchievementValue->at(0);
        data = Played(data);
        ASSERT_TRUE(RunMissionDayChange(data, kMondayMidnight + day * kDay + 10 * kHour));
        ExpectListsStartedAgain(data, StarList::Daily);
        // The reference is the day's midnight, not the 10:00 of the run, so the hour of a login
        // never delays the next day.
        EXPECT_EQ(data.dayRefTime.ticks, kMondayMidnight + day * kDay);
        EXPECT_EQ(data.weekRefTime.ticks, kMondayMidnight);
        EXPECT_EQ(data.weeklyAchievementValue->at(0), weekLogins + 3 + 1) << "the day's play and one login";
        EXPECT_EQ(data.weeklyGreenStars, 40) << "the week's collects stay";
        EXPECT_FALSE(RunMissionDayChange(data, kMondayMidnight + day * kDay + 23 * kHour)) << "once a day";
    }
    // Played once more so that the run on Monday finds lists with something in them to clear.
    data = Played(data);
    ASSERT_TRUE(RunMissionDayChange(data, kMondayMidnight + 7 * kDay));
    ExpectListsStartedAgain(data, StarList::Daily);
    ExpectListsStartedAgain(data, StarList::Weekly);
    EXPECT_EQ(data.weekRefTime.ticks, kMondayMidnight + 7 * kDay);
    EXPECT_EQ(data.allTimeAchievementValue->at(9), 1234) << "all-time lists never start again";
    EXPECT_EQ(data.allTimeAchievementState->at(9), 2);
}

TEST(MissionDayChange, AnAbsenceOfSeventeenDaysMovesTheWeekByTwoWholeWeeks) {
    PlayerData data = Played(NewProfile(kMondayAfternoon));
    // Seventeen days are two weeks and three days: the day moves by all 17, while the week moves
    // by 14 and so still starts on a Monday.
    ASSERT_TRUE(RunMissionDayChange(data, kMondayMidnight + 17 * kDay + 20 * kHour));
    EXPECT_EQ(data.dayRefTime.ticks, kMondayMidnight + 17 * kDay);
    EXPECT_EQ(data.weekRefTime.ticks, kMondayMidnight + 14 * kDay);
    ExpectListsStartedAgain(data, StarList::Daily);
    ExpectListsStartedAgain(data, StarList::Weekly);
}

TEST(MissionDayChange, AClockMovedBackByADayAtMostChangesNothing) {
    const PlayerData start = Played(NewProfile(kMondayAfternoon));
    // The day's reference is Monday midnight, so these times lie one tick and exactly one day
    // before it. The full day still falls within the limit.
    for (const std::int64_t now : {kMondayMidnight - 1, kMondayMidnight - kDay}) {
        PlayerData data = start;
        EXPECT_FALSE(IsNewMissionDay(data, now));
        EXPECT_FALSE(RunMissionDayChange(data, now));
        EXPECT_EQ(data, start);
    }
}

// One start with the clock years ahead must not hold every mission back until that date comes round again.
TEST(MissionDayChange, AReferenceMoreThanADayAheadComesBackToTodaysMidnightWithNothingPaidOrTaken) {
    struct Case {
        const char* name;
        std::int64_t dayAhead, weekAhead;  // of the clock's midnight, Monday 15:30
        bool dayBack, weekBack;
    };
    constexpr std::int64_t kYears = 11 * 365 * kDay;
    const Case cases[] = {
        {"both years ahead", kYears, kYears - 3 * kDay, true, true},
        {"the day just over a day ahead", kDay + 15 * kHour + 31 * engine::kTicksPerMinute, 0, true, false},
        {"the week alone", 0, 2 * kDay, false, true},
        {"both a day ahead, less than a day from now", kDay, kDay, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerData start = Played(NewProfile(kMondayAfternoon));
        // The clock stands at 15:30, so a reference 1 day, 15 hours and 31 minutes past its
        // midnight is a day and a minute ahead of now and comes back. One that is a day past
        // midnight is only 8 hours 30 minutes ahead and stays.
        start.dayRefTime.ticks += c.dayAhead;
        start.weekRefTime.ticks += c.weekAhead;
        // Copied after the shift, so the comparison of whole records allows the reference times to
        // change and nothing else: no counter, state or star.
        PlayerData expected = start;
        if (c.dayBack) expected.dayRefTime.ticks = kMondayMidnight;
        if (c.weekBack) expected.weekRefTime.ticks = kMondayMidnight;
        PlayerData data = start;
        EXPECT_EQ(RunMissionDayChange(data, kMondayAfternoon), c.dayBack || c.weekBack);
        EXPECT_EQ(data, expected);
        EXPECT_FALSE(IsNewMissionDay(data, kMondayAfternoon));
        // Where the day's reference was left at Tuesday midnight, the Tuesday run below would not
        // be a new day.
        if (data.dayRefTime.ticks != kMondayMidnight) continue;
        // From there the days run as they always do.
        ASSERT_TRUE(RunMissionDayChange(data, kMondayMidnight + kDay + 9 * kHour));
        EXPECT_EQ(data.dayRefTime.ticks, kMondayMidnight + kDay);
        ExpectListsStartedAgain(data, StarList::Daily);
    }
}

TEST(MissionDayChange, ArraysASavedFileHeldShortOrNullStartAgainWithTheirLogin) {
    // Only one day passes, so the weekly list is not due to start again; its null array still has
    // to become one that can hold the login. The chest states get no login and stay null.
    PlayerData data = NewProfile(kMondayAfternoon);
    data.dailyAchievementValue = std::vector<std::int32_t>{};
    data.weeklyAchievementValue = std::nullopt;
    data.dailyRewardState = std::nullopt;
    ASSERT_TRUE(RunMissionDayChange(data, kMondayMidnight + kDay));
    EXPECT_EQ(data.dailyAchievementValue, std::vector<std::int32_t>{1});
    EXPECT_EQ(data.weeklyAchievementValue, std::vector<std::int32_t>{1});
    EXPECT_EQ(data.dailyRewardState, std::nullopt);
}

// The wall clock of a zone with daylight saving, written as a rule so no zone files are needed.
class DaylightSaving : public ::testing::Test {
protected:
    void SetUp() override {
        // Copied into a string before setenv, which may invalidate the pointer getenv gave. Left
        // empty when TZ was not set, so that TearDown removes the variable instead of setting it
        // to something.
        if (const char* zone = std::getenv("TZ")) saved_ = zone;
        // Five hours behind UTC, with daylight time from the second Sunday of March to the first
        // Sunday of November. The C library is sure to take up the new value only after tzset.
        setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
        tzset();
    }
    void TearDown() override {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

    static std::int64_t LocalAt(std::int64_t utcSeconds) {
        return engine::Clock::LocalTicksAt(utcSeconds * 1'000'000'000);
    }

private:
    std::optional<std::string> saved_;
};

// 2026-03-08 is 23 hours long there and 2026-11-01 25 hours: each mission day still starts at local midnight.
TEST_F(DaylightSaving, AMissionDayStartsAtLocalMidnightOnDaysOf23And25Hours) {
    struct Case {
        const char* day;
        std::int64_t midnightUtc;  // the day's local midnight
        std::int64_t hours;        // until the next one
    };
    const Case cases[] = {
        {"spring forward", 1772946000, 23},  // 2026-03-08 00:00 EST
        {"fall back", 1793505600, 25},       // 2026-11-01 00:00 EDT
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        // The March day starts at 05:00 UTC and the November one at 04:00 UTC, as daylight time
        // still holds then.
        const std::int64_t midnight = LocalAt(c.midnightUtc);
        ASSERT_EQ(midnight % kDay, 0) << "the zone rule puts the day's start at local midnight";
        PlayerData data = NewProfile(midnight + 15 * kHour);
        // Real time moves on by 23 or 25 hours here while the wall clock moves by exactly one day,
        // which is why the reference below still advances by kDay.
        const std::int64_t nextMidnightUtc = c.midnightUtc + c.hours * 3600;
        EXPECT_FALSE(IsNewMissionDay(data, LocalAt(nextMidnightUtc - 1)));
        ASSERT_TRUE(RunMissionDayChange(data, LocalAt(nextMidnightUtc)));
        EXPECT_EQ(data.dayRefTime.ticks, midnight + kDay);
        EXPECT_EQ(data.dayRefTime.ticks, LocalAt(nextMidnightUtc));
    }
}

}  // namespace
}  // namespace game
