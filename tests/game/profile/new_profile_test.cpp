/*
 * Checks the record a new player starts with and the two repairs made to a loaded one. NewProfile
 * is compared with a stored golden file, both as values and as encoded bytes. WithEveryArray is
 * then given records with null, empty or short arrays, and InPlayableRange gets records with
 * impossible numbers. These tests start from a decoded fixture, spoil part of it, and compare the
 * whole record with an expected copy, so a change to an unrelated field fails too.
 */
#include "game/profile/new_profile.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/clock.h"
#include "game/profile/player_data_fields.h"
#include "tests/game/profile/save_fixtures.h"

namespace game {
namespace {

using testing::ReadBytes;
using testing::SaveFixturePath;

// A fixture that can't be decoded is reported as a failure here, and the test goes on with a
// default record instead of reading a missing value.
PlayerData Fixture(const std::string& name) {
    const PlayerDataResult result = DecodePlayerData(ReadBytes(SaveFixturePath(name + ".pvs")));
    EXPECT_TRUE(result) << result.error;
    return result ? *result.value : PlayerData{};
}

// Replaces the four clock fields, the ones that depend on the moment a profile is made, so that
// the rest can be compared as a whole.
PlayerData WithTimesOf(PlayerData data, const PlayerData& times) {
    data.dayRefTime = times.dayRefTime;
    data.weekRefTime = times.weekRefTime;
    data.lifeRefTime = times.lifeRefTime;
    data.infiniteLifeRefTime = times.infiniteLifeRefTime;
    return data;
}

TEST(NewProfile, HoldsTheGoldenNewProfilesValuesAtAnyTime) {
    const PlayerData golden = Fixture("new_profile");
    constexpr std::int64_t kMidnight = 639334080000000000;
    // The first and last tick of a day and tick zero: no value outside the four clocks may depend
    // on the time.
    for (const std::int64_t now : {kMidnight, kMidnight + 1, kMidnight + engine::kTicksPerDay - 1, std::int64_t{0}}) {
        SCOPED_TRACE(now);
        const PlayerData fresh = NewProfile(now);
        EXPECT_EQ(WithTimesOf(fresh, golden), golden);
    }
}

// The missions' day and week start at the local midnight before, the lives clocks at the moment itself.
TEST(NewProfile, StartsTheMissionClocksAtMidnightAndTheLivesClocksNow) {
    constexpr std::int64_t kMidnight = 639334080000000000;
    struct Case {
        std::int64_t now;
        std::int64_t midnight;
    };
    // The last tick of a day still belongs to the midnight before it, and one tick later the next
    // midnight takes over.
    const Case cases[] = {
        {kMidnight, kMidnight},
        {kMidnight + 1, kMidnight},
        {kMidnight + engine::kTicksPerDay - 1, kMidnight},
        {kMidnight + engine::kTicksPerDay, kMidnight + engine::kTicksPerDay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        const PlayerData fresh = NewProfile(c.now);
        EXPECT_EQ(fresh.dayRefTime, LocalDateTime(c.midnight));
        EXPECT_EQ(fresh.weekRefTime, LocalDateTime(c.midnight));
        EXPECT_EQ(fresh.lifeRefTime, LocalDateTime(c.now));
        EXPECT_EQ(fresh.infiniteLifeRefTime, LocalDateTime(c.now));
    }
}

TEST(NewProfile, AtTheGoldenFilesMomentItEncodesToThatFile) {
    // The moment lies within the day that starts at 639334080000000000, so the file holds that
    // midnight and this later time side by side. Comparing bytes also pins down the encoding,
    // which a comparison of values would miss.
    EXPECT_EQ(EncodePlayerData(NewProfile(639334638000000000)), ReadBytes(SaveFixturePath("new_profile.pvs")));
}

// Calls visit(name, member) for each array field of the record.
template <class Visit>
void ForEachArrayField(Visit&& visit) {
    // The test on the type has to be if constexpr: for a plain number or flag the call is then
    // never compiled, and visitors can use reset or emplace on the member, which those types lack.
    ForEachPlayerDataField([&](const auto& field) {
        if constexpr (kIsArrayField<typename std::remove_cvref_t<decltype(field)>::Type>) visit(field.name, field.member);
    });
}

// A played profile whose arrays all differ from a new profile's: one null array is read as the new profile's,
// and nothing else changes.
TEST(WithEveryArray, EachNullArrayIsReadAsTheNewProfilesAndTheRestIsKept) {
    // Compared with the fields visited, in the same order, so an array field added to the record
    // fails this test until it is listed here.
    const std::vector<std::string_view> kArrayFields = {
        "dailyAchievementState", "weeklyAchievementState", "allTimeAchievementState", "dailyAchievementValue",
        "weeklyAchievementValue", "allTimeAchievementValue", "dailyRewardState", "weeklyRewardState",
        "rankingRewardState", "boostersLocked", "boosters"};
    const PlayerData played = Fixture("played_profile");
    const PlayerData golden = Fixture("new_profile");
    std::vector<std::string_view> visited;
    ForEachArrayField([&](std::string_view name, auto member) {
        SCOPED_TRACE(name);
        visited.push_back(name);
        ASSERT_TRUE(played.*member);
        // If the two were equal, an array filled from the new profile could not be told from one
        // that was kept.
        EXPECT_NE(played.*member, golden.*member);
        PlayerData loaded = played;
        (loaded.*member).reset();
        PlayerData expected = played;
        expected.*member = golden.*member;
        EXPECT_EQ(WithEveryArray(loaded), expected);
    });
    EXPECT_EQ(visited, kArrayFields);
}

TEST(WithEveryArray, ARecordWithoutArraysGetsAllOfTheNewProfilesAndEmptyOnesStayEmptyButTheBoosters) {
    PlayerData none = Fixture("played_profile");
    // Two copies of one played record: in the first the arrays become null, in the second they are
    // present but have no elements. The other fields stay as played in both.
    PlayerData empty = none;
    ForEachArrayField([&](std::string_view, auto member) {
        (none.*member).reset();
        (empty.*member).emplace();
    });
    const PlayerData golden = Fixture("new_profile");
    PlayerData expected = none;
    ForEachArrayField([&](std::string_view, auto member) { expected.*member = golden.*member; });
    EXPECT_EQ(WithEveryArray(none), expected);
    // An empty array counts as present and is kept, except for the two booster arrays, which need
    // an entry per booster and so grow to the new profile's.
    PlayerData grown = empty;
    grown.boostersLocked = golden.boostersLocked;
    grown.boosters = golden.boosters;
    EXPECT_EQ(WithEveryArray(empty), grown);
}

// One entry per booster: what a short array lacks is a new profile's, locked and empty; what it has is kept.
TEST(WithEveryArray, ShortBoosterArraysGrowToOneEntryPerBooster) {
    struct Case {
        std::vector<bool> locked;
        std::vector<std::int32_t> held;
        std::vector<bool> lockedRead;
        std::vector<std::int32_t> heldRead;
    };
    // The two arrays grow independently: with two locks and no counts, one lock and three counts
    // are added. Arrays of four entries are longer than needed and are kept whole, not cut to
    // three.
    const Case cases[] = {
        {{false}, {4}, {false, true, true}, {4, 0, 0}},
        {{false, false}, {}, {false, false, true}, {0, 0, 0}},
        {{false, false, false}, {1, 2, 3}, {false, false, false}, {1, 2, 3}},
        {{false, true, false, true}, {1, 2, 3, 4}, {false, true, false, true}, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        PlayerData loaded = Fixture("played_profile");
        loaded.boostersLocked = c.locked;
        loaded.boosters = c.held;
        const PlayerData read = WithEveryArray(loaded);
        EXPECT_EQ(read.boostersLocked, c.lockedRead) << c.locked.size();
        EXPECT_EQ(read.boosters, c.heldRead) << c.held.size();
    }
}

// What no play can produce, one field at a time; the rest of the record is kept as it was.
TEST(InPlayableRange, BringsEachImpossibleValueIntoRangeAndKeepsTheRest) {
    constexpr std::int32_t kBottom = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();
    struct Case {
        const char* name;
        // Plain function pointers suffice because the lambdas capture nothing; kBottom and kTop
        // are constants they can use without a capture.
        void (*hostile)(PlayerData&);
        void (*playable)(PlayerData&);  // nullptr: already playable, kept as it is
    };
    const Case cases[] = {
        {"level 0", [](PlayerData& d) { d.level = 0; }, [](PlayerData& d) { d.level = 1; }},
        {"the lowest level", [](PlayerData& d) { d.level = kBottom; }, [](PlayerData& d) { d.level = 1; }},
        {"the highest level", [](PlayerData& d) { d.level = kTop; }, nullptr},
        {"bonus level 0", [](PlayerData& d) { d.bonusLevel = 0; }, [](PlayerData& d) { d.bonusLevel = 1; }},
        {"too many lives", [](PlayerData& d) { d.lives = 9; }, [](PlayerData& d) { d.lives = 5; }},
        {"fewer than no lives", [](PlayerData& d) { d.lives = -3; }, [](PlayerData& d) { d.lives = 0; }},
        {"no lives", [](PlayerData& d) { d.lives = 0; }, nullptr},
        {"negative counts",
         [](PlayerData& d) {
             // Spoiled together to keep the table short; since whole records are compared, a
             // single count left negative still fails the case.
             d.coins = -5;
             d.yellowStars = kBottom;
             d.redStars = -1;
             d.newYellowStars = -7;
             d.dailyGreenStars = -2;
             d.weeklyGreenStars = -2;
             d.rankingExtraRewardCollected = -1;
             d.infiniteLifeDuration = -30;
             d.rankIndex = -4;
         },
         [](PlayerData& d) {
             d.coins = d.yellowStars = d.redStars = d.newYellowStars = d.dailyGreenStars = d.weeklyGreenStars = 0;
             d.rankingExtraRewardCollected = d.infiniteLifeDuration = d.rankIndex = 0;
         }},
        {"negative array elements, in arrays of other lengths",
         [](PlayerData& d) {
             // Elements are raised to zero one by one, so the 2 between two negative counts
             // survives. The short arrays keep their lengths, as filling them up is the work of
             // WithEveryArray.
             d.boosters = {-1, 2, kBottom};
             d.allTimeAchievementValue = {4, -4};
             d.rankingRewardState = {-1};
         },
         [](PlayerData& d) {
             d.boosters = {0, 2, 0};
             d.allTimeAchievementValue = {4, 0};
             d.rankingRewardState = {0};
         }},
        {"the highest counts", [](PlayerData& d) { d.coins = d.yellowStars = d.redStars = kTop; }, nullptr},
        {"a null array", [](PlayerData& d) { d.boosters.reset(); }, nullptr},
        {"final chests the red stars never paid for",
         [](PlayerData& d) {
             // One final chest is earned for each full 100 red stars above 2000: 2350 gives 350 /
             // 100, so 3 at most.
             d.redStars = 2350;
             d.rankingExtraRewardCollected = 21'474'837;
         },
         [](PlayerData& d) { d.rankingExtraRewardCollected = 3; }},
        {"final chests below the ladder's top",
         [](PlayerData& d) {
             // One star short of 2000, so no chest can have been opened and the count drops to 0.
             d.redStars = 1999;
             d.rankingExtraRewardCollected = 1;
         },
         [](PlayerData& d) { d.rankingExtraRewardCollected = 0; }},
        {"every final chest paid for opened",
         [](PlayerData& d) {
             // 399 / 100 is 3, so this count sits exactly on the limit and must not be lowered.
             d.redStars = 2399;
             d.rankingExtraRewardCollected = 3;
         },
         nullptr},
        {"the most final chests",
         [](PlayerData& d) {
             // The limit at the largest star count is (2147483647 - 2000) / 100 = 21474816, which
             // still fits the field.
             d.redStars = kTop;
             d.rankingExtraRewardCollected = kTop;
         },
         [](PlayerData& d) { d.rankingExtraRewardCollected = (kTop - 2000) / 100; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerData hostile = Fixture("new_profile");
        c.hostile(hostile);
        // Copied after the bad values went in, so playable has to name only the fields that should
        // be corrected. Where it is null, the record must come back exactly as it was given.
        PlayerData expected = hostile;
        if (c.playable) c.playable(expected);
        EXPECT_EQ(InPlayableRange(hostile), expected);
    }
}

}  // namespace
}  // namespace game
