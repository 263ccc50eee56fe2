/*
 * Checks the rules that decide when a mission reward can be collected. All-time objectives climb
 * in tiers with a growing target, while the daily and weekly lists hold single targets plus chests
 * opened by green stars. The functions under test only read the record, so each case sets the
 * arrays directly and asks. The last test compares the rule tables with one another.
 */
#include "game/profile/missions.h"

#include <gtest/gtest.h>

#include <limits>

namespace game {
namespace {

constexpr std::size_t kLevelReached = static_cast<std::size_t>(AllTimeObjectives::LevelReached);

TEST(MissionRules, ATierAtATimeUntilTheValueFallsShortOfTheNextStep) {
    PlayerData data;
    data.allTimeAchievementValue->at(kLevelReached) = 151;  // after winning level 150
    const struct {
        std::int32_t tiers;
        // The target is the step of 75 times one more than the tiers collected: 75, 150, then 225.
        // A value of 151 therefore covers two tiers and falls short of the third.
        std::int64_t target;
        bool ready;
    } cases[] = {{0, 75, true}, {1, 150, true}, {2, 225, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tiers);
        data.allTimeAchievementState->at(kLevelReached) = c.tiers;
        EXPECT_EQ(AllTimeTarget(data, kLevelReached), c.target);
        EXPECT_EQ(AllTimeReady(data, kLevelReached), c.ready);
        // No other all-time objective is ready in this record, so the answer for the whole list
        // must follow this one.
        EXPECT_EQ(AnyAllTimeReady(data), c.ready);
    }
    // With this many tiers collected the next target is about 75 times the 32-bit limit. It has to
    // be worked out in 64 bits, or it could wrap to a small number that the counter does reach.
    data.allTimeAchievementState->at(kLevelReached) = std::numeric_limits<std::int32_t>::max();
    data.allTimeAchievementValue->at(kLevelReached) = std::numeric_limits<std::int32_t>::max();
    EXPECT_FALSE(AllTimeReady(data, kLevelReached)) << "a target past the counter's range is never reached";
}

TEST(MissionRules, AListWaitsForACollectWhileAReachedObjectiveOrAnOpenableChestIsLeft) {
    const struct {
        const char* name;
        void (*set)(PlayerData&);
        bool dailyReady;
    } cases[] = {
        {"a new profile's login", [](PlayerData&) {}, true},
        {"the login collected", [](PlayerData& d) { d.dailyAchievementState->at(0) = 1; }, false},
        {"a counter past its target",
         [](PlayerData& d) {
             // The login is ready in a default record, so this case and the ones after it mark it
             // collected; otherwise it would hide what they test.
             d.dailyAchievementState->at(0) = 1;
             d.dailyAchievementValue->at(4) = 731;
         },
         true},
        {"19 green stars",
         [](PlayerData& d) {
             d.dailyAchievementState->at(0) = 1;
             // The first chest opens at 20 stars, so 19 and 20 test both sides of its limit.
             d.dailyGreenStars = 19;
         },
         false},
        {"20 green stars",
         [](PlayerData& d) {
             d.dailyAchievementState->at(0) = 1;
             d.dailyGreenStars = 20;
         },
         true},
        {"every chest its stars open, opened",
         [](PlayerData& d) {
             d.dailyAchievementState->at(0) = 1;
             d.dailyGreenStars = 130;
             // Enough stars alone do not make the list ready: a chest already opened no longer
             // counts.
             d.dailyRewardState = std::vector<std::int32_t>(kChestCount, 1);
         },
         false},
        {"arrays a saved file held short",
         [](PlayerData& d) {
             // Missing entries are read as nothing reached, without an access past the end of the
             // array.
             d.dailyAchievementValue = std::vector<std::int32_t>{};
             d.dailyAchievementState = std::vector<std::int32_t>{};
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerData data;
        data.weeklyAchievementState->at(0) = 1;
        c.set(data);
        EXPECT_EQ(AnythingReady(data, StarList::Daily), c.dailyReady);
        // The cases change only daily fields, so this also shows that the two lists are judged
        // apart.
        EXPECT_FALSE(AnythingReady(data, StarList::Weekly)) << "one login of five";
    }
}

// Every chest's reward stands in its list's table, and a day's and a week's objectives pay what the chests need.
TEST(MissionRules, TheObjectivesOfADayAndOfAWeekPayForEveryChest) {
    for (const StarList list : {StarList::Daily, StarList::Weekly}) {
        const StarListRules& rules = RulesOf(list);
        std::int32_t total = 0;
        for (const std::int32_t stars : rules.greenStars) total += stars;
        // The last chest must be within reach of a player who collects all objectives of the list,
        // so lowering a star value can break this.
        EXPECT_GE(total, ChestGreenStars(kChestCount - 1));
        EXPECT_EQ(rules.chests.size(), kChestCount);
        for (const Reward& reward : rules.chests) EXPECT_FALSE(reward.empty());
    }
    // The tables are indexed by the objective enums; a new objective without its table entry shows
    // up here as a size mismatch.
    EXPECT_EQ(RulesOf(StarList::Daily).targets.size(), kDailyObjectiveCount);
    EXPECT_EQ(RulesOf(StarList::Weekly).targets.size(), kWeeklyObjectiveCount);
    EXPECT_EQ(allTimeAchievementsStep.size(), kAllTimeObjectiveCount);
}

}  // namespace
}  // namespace game
