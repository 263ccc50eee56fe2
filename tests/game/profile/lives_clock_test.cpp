/*
 * Checks when a period of infinite lives counts as over and what ending it does to the record.
 * Each case sets up a 30-minute period whose end lies a chosen number of ticks from a fixed now.
 */
#include "game/profile/lives_clock.h"

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "game/profile/new_profile.h"
#include "tests/support/test_platform.h"

namespace game {
namespace {

using testing_support::kMondayAfternoon;
constexpr std::int64_t kSecond = engine::kTicksPerSecond;

// A period is over once what is left of it, in whole seconds, is no longer above zero: ending exactly now ends it.
TEST(InfiniteLives, APeriodEndsOnceNoWholeSecondOfItIsLeft) {
    struct Case {
        const char* name;
        std::int64_t left;
        bool over;
    };
    const Case cases[] = {
        {"a second left", kSecond, false},
        {"less than a second left", kSecond - 1, true},
        {"ending exactly now", 0, true},
        {"ended a tick ago", -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerData data = NewProfile(kMondayAfternoon);
        data.infiniteLifeOn = true;
        data.infiniteLifeDuration = 30;
        // Starting 30 minutes ago would end the period exactly now, so adding c.left moves its end
        // by that many ticks. With kSecond - 1 left there are zero whole seconds, and it is
        // already over.
        data.infiniteLifeRefTime.ticks = kMondayAfternoon - 30 * engine::kTicksPerMinute + c.left;
        const PlayerData before = data;
        EXPECT_EQ(InfiniteLifeTicksLeft(data, kMondayAfternoon), c.left);
        EXPECT_EQ(EndInfiniteLifeIfOver(data, kMondayAfternoon), c.over);
        if (c.over) {
            EXPECT_FALSE(data.infiniteLifeOn);
            EXPECT_EQ(data.infiniteLifeDuration, 0);
            EXPECT_EQ(data.infiniteLifeRefTime, LocalDateTime(kMondayAfternoon));
        } else {
            EXPECT_EQ(data, before);
        }
    }
}

}  // namespace
}  // namespace game
