/*
 * Runs the operations of PlayDataSP against a save file on disk and compares the whole record
 * afterwards, both in memory and byte for byte in the file. SavedProfile writes a start record
 * first, Load then adds the profile to a scene, the test calls an operation, and FileBytesNow
 * reads back what the disk holds. The large table covers one operation per row, always starting
 * from MidGame. The later tests follow sequences that one row cannot show: unlocks held in memory,
 * a win kept before it is settled, and problems raised while loading or saving.
 */
#include "engine/platform/file_bytes.h"
#include "game/profile/play_data_sp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/platform/platform_services.h"
#include "game/profile/mission_counts.h"
#include "game/profile/new_profile.h"
#include "game/profile/save_file.h"
#include "game/scene/economy_values.h"
#include "game/scene/menu_values.h"
#include "tests/support/test_platform.h"

namespace game {
namespace {

using testing_support::kMondayAfternoon;

// A scene holding only the profile, started on a save file written beforehand. The file names another library,
// so any save the profile makes shows in its bytes.
struct SavedProfile {
    // Declared before the scene, so it is destroyed after it: the scene's PlatformServices holds a
    // plain pointer to device.platform.
    testing_support::TestPlatform device;
    engine::Scene scene;
    std::vector<std::uint8_t> written;

    // Everything the profile depends on is in place before Load: the clock, the platform and the
    // file. Later changes to the record passed in have no effect on the test, since its encoded
    // bytes are already on disk.
    explicit SavedProfile(const PlayerData& record) {
        // The fixed time lets a case name the exact timestamp an operation stores, such as
        // LocalDateTime(kMondayAfternoon) for a life clock started now.
        scene.clock.SetNow(kMondayAfternoon);
        scene.GetSystem<engine::PlatformServices>().platform = &device.platform;
        // The folder has to exist before the write, because WriteFileAtomically reports an error
        // for a missing folder instead of creating it.
        std::filesystem::create_directories(device.platform.filesDirectory);
        // Kept for the cases that expect no save: the file must still equal these bytes. A save by
        // the profile encodes without this library text, so even a save that changes no field
        // differs from them.
        written = EncodePlayerData(record, "Written by the test");
        // An empty string means success; on failure the returned message is printed by the
        // expectation.
        EXPECT_EQ(WriteFileAtomically(device.savePath(), written), "");
    }

    // Called once the file is in the state the test wants, damaged or not. The returned reference
    // points into the scene, so it must not outlive this object.
    PlayDataSP& Load() {
        PlayDataSP& profile = scene.root().CreateChild("Profile").AddComponent<PlayDataSP>();
        // The expected locks in the cases follow from this table: 15 red stars open the first
        // booster, at 30 the achievements are open too, at 50 the second booster, and at 75 all
        // three.
        profile.unlocks = scene::kRedStarUnlocks;
        return profile;
    }

    // An unreadable file fails the test and yields an empty vector, so the caller's comparison
    // still runs and nothing is read from a missing result.
    std::vector<std::uint8_t> FileBytesNow() const {
        const engine::FileBytes file = engine::ReadFileBytes(device.savePath(), 1 << 20);
        EXPECT_TRUE(file.bytes) << file.error;
        return file.bytes ? *file.bytes : std::vector<std::uint8_t>{};
    }
};

// 2147483647, the highest value of the record's counts; one more would overflow a signed 32-bit
// integer.
constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();

// A booster's use, as the missions count it.
MissionCounts BombCounts() {
    MissionCounts c;
    // One use is counted in three lists at once. In the record these land in daily slot 7, weekly
    // slot 5 and all-time slot 3, as the booster case expects.
    c[DailyObjectives::BombBoosterUsed] = 1;
    c[WeeklyObjectives::BoosterUsed] = 1;
    c[AllTimeObjectives::BoosterCollected] = 1;
    return c;
}

// A win's, as the missions count it: the level won, its stars, how far it leads.
MissionCounts WinCounts() {
    MissionCounts c;
    c[WeeklyObjectives::StandardLevelCompleted] = 1;
    c[AllTimeObjectives::YellowStars] = 9;
    c[AllTimeObjectives::RedStars] = 2;
    // MidGame stands at level 8, so winning it reaches 9. The rank of 0 leaves no mark in the
    // record the win case expects.
    c.levelReached = 9;
    c.rankReached = 0;
    return c;
}

// A level under way: four lives left of five, some of each currency, red stars just short of two unlocks.
PlayerData MidGame() {
    // The profile is made one hour before the test's present, which puts its life clock two
    // periods of 30 minutes in the past.
    PlayerData d = NewProfile(kMondayAfternoon - 3600 * engine::kTicksPerSecond);
    d.level = 8;
    d.bonusLevel = 3;
    d.coins = 500;
    d.yellowStars = 120;
    // One star more reaches 15 and opens the first booster, so any operation that both adds a star
    // and applies the unlocks shows it in boostersLocked.
    d.redStars = 14;
    d.newYellowStars = 6;
    d.newLevel = true;
    d.lives = 4;
    d.rankingLocked = false;
    // Starts as false so that a win, which sets it, makes a visible change.
    d.firstTry = false;
    return d;
}

// Each row names a start, an operation and the fields that may differ afterwards. The expected
// record is built from the start and not from the profile, so a field that moves without being
// listed fails the row just as a missing change does.
TEST(ProfileOperations, EachChangesTheSavedFileByExactlyItsFields) {
    struct Case {
        const char* name;
        // Adjusts MidGame before it is written to disk; nullptr takes MidGame as it stands.
        void (*start)(PlayerData&);
        // Where the operation returns something, the expectation on it sits inside this function.
        // The lambdas capture nothing, which is what lets them convert to plain function pointers
        // and keeps rows from sharing state.
        void (*operate)(PlayDataSP&);
        void (*change)(PlayerData&);  // what the saved file gains over the start; nullptr: no save
    };
    const Case cases[] = {
        {"a life spent from a full stock starts the clock", [](PlayerData& d) { d.lives = 5; },
         [](PlayDataSP& p) { p.SpendLife({}); },
         [](PlayerData& d) {
             // Only leaving the full stock of five starts the clock. The next row goes from 4 to 3
             // and expects lifeRefTime untouched, so time already waited is not lost.
             d.lives = 4;
             d.lifeRefTime = LocalDateTime(kMondayAfternoon);
         }},
        {"a life spent from a partial stock", nullptr, [](PlayDataSP& p) { p.SpendLife({}); },
         [](PlayerData& d) { d.lives = 3; }},
        {"no life to spend, saved all the same", [](PlayerData& d) { d.lives = 0; },
         [](PlayDataSP& p) { p.SpendLife({}); }, [](PlayerData&) {}},
        {"a bonus level bought", nullptr, [](PlayDataSP& p) { p.BuyBonusLevel(50, {}); },
         [](PlayerData& d) { d.yellowStars = 70; }},
        // The stars of a win join those still waiting for the home tab; its mission counts go with it.
        {"a win", nullptr, [](PlayDataSP& p) { p.WinLevel(9, 2, WinCounts()); },
         [](PlayerData& d) {
             // The win gives the life back, 4 to 5. New yellow stars go from 6 to 6 + 9 = 15 while
             // yellowStars stays at 120, and red stars from 14 to 14 + 2 = 16, which passes 15 and
             // opens the first booster.
             d.lives = 5;
             d.firstTry = true;
             d.level = 9;
             d.newYellowStars = 15;
             d.redStars = 16;
             d.boostersLocked = std::vector<bool>{false, true, true};
             d.weeklyAchievementValue->at(1) = 1;
             d.allTimeAchievementValue->at(0) = 9;
             d.allTimeAchievementValue->at(2) = 2;
             d.allTimeAchievementValue->at(4) = 9;
         }},
        {"a win on a full stock", [](PlayerData& d) { d.lives = 5; }, [](PlayDataSP& p) { p.WinLevel(0, 1, {}); },
         [](PlayerData& d) {
             // Lives are already at five and stay there. One red star gives 14 + 1 = 15, exactly
             // enough for the first booster, and zero yellow stars leave newYellowStars at 6.
             d.firstTry = true;
             d.level = 9;
             d.redStars = 15;
             d.boostersLocked = std::vector<bool>{false, true, true};
         }},
        {"lives bought", nullptr, [](PlayDataSP& p) { p.BuyLives(100, {}); },
         [](PlayerData& d) {
             // The price comes off the coins, 500 - 100 = 400, and the stock is filled to five
             // whatever was missing.
             d.coins = 400;
             d.lives = 5;
         }},
        {"more moves bought", nullptr, [](PlayDataSP& p) { p.BuyMoreMoves(250, {}); },
         [](PlayerData& d) { d.coins = 250; }},
        {"a level left", [](PlayerData& d) { d.redStars = 30; }, [](PlayDataSP& p) { p.LeaveLevel(true, {}); },
         [](PlayerData& d) {
             // Leaving a level applies the unlocks for stars already banked: 30 open the first
             // booster and the achievements. Lives stay at 4, since without infinite lives nothing
             // is given back.
             d.boostersLocked = std::vector<bool>{false, true, true};
             d.achievementsLocked = false;
         }},
        {"a level left on infinite lives", [](PlayerData& d) { d.infiniteLifeOn = true; },
         [](PlayDataSP& p) { p.LeaveLevel(true, {}); }, [](PlayerData& d) { d.lives = 5; }},
        {"a bonus level left on infinite lives: no life was taken", [](PlayerData& d) { d.infiniteLifeOn = true; },
         [](PlayDataSP& p) { p.LeaveLevel(false, {}); }, [](PlayerData&) {}},
        {"a level left on infinite lives never holds more than a full stock",
         [](PlayerData& d) {
             d.infiniteLifeOn = true;
             d.lives = 5;
         },
         [](PlayDataSP& p) { p.LeaveLevel(true, {}); }, [](PlayerData&) {}},
        {"a bonus level finished and paid", [](PlayerData& d) { d.redStars = 75; },
         [](PlayDataSP& p) { p.FinishBonusLevel({{RewardType::Coin, 20}}, {}); },
         [](PlayerData& d) {
             // Coins go from 500 to 520 and the bonus level from 3 to 4. With 75 red stars the
             // unlocks applied in the same save open every booster.
             d.coins += 20;
             d.bonusLevel = 4;
             d.boostersLocked = std::vector<bool>{false, false, false};
             d.achievementsLocked = false;
         }},
        {"new yellow stars credited", nullptr, [](PlayDataSP& p) { p.CreditNewYellowStars(); },
         [](PlayerData& d) {
             // The waiting stars move over, 120 + 6 = 126, and the waiting count and the new-level
             // mark are cleared with them, so a second call has nothing to credit.
             d.yellowStars = 126;
             d.newYellowStars = 0;
             d.newLevel = false;
         }},
        {"no new yellow stars to credit", [](PlayerData& d) { d.newYellowStars = 0; },
         [](PlayDataSP& p) { p.CreditNewYellowStars(); }, nullptr},
        {"the first try taken", [](PlayerData& d) { d.firstTry = true; },
         [](PlayDataSP& p) { EXPECT_TRUE(p.TakeFirstTry()); }, [](PlayerData& d) { d.firstTry = false; }},
        {"a later try", nullptr, [](PlayDataSP& p) { EXPECT_FALSE(p.TakeFirstTry()); }, nullptr},
        // Banked without the unlocks, which wait for the level's end.
        {"a clean blast's star", nullptr, [](PlayDataSP& p) { p.BankCleanBlastStar(); },
         [](PlayerData& d) { d.redStars = 15; }},
        {"the unlocks at start-up", [](PlayerData& d) { d.redStars = 50; }, [](PlayDataSP& p) { p.ApplyUnlocks(); },
         nullptr},
        {"haptics switched on", nullptr, [](PlayDataSP& p) { p.ToggleSetting(Setting::Haptics); },
         [](PlayerData& d) { d.hapticsOn = true; }},
        {"the hint switched off", nullptr, [](PlayDataSP& p) { p.ToggleSetting(Setting::Hint); },
         [](PlayerData& d) { d.hintOn = false; }},
        {"the flip indicator switched on", nullptr, [](PlayDataSP& p) { p.ToggleSetting(Setting::FlipIndicator); },
         [](PlayerData& d) { d.flipIndicatorOn = true; }},
        // MidGame's clock started an hour ago: two periods of 30 minutes have passed, but only one life is missing.
        {"lives back from the clock", nullptr, [](PlayDataSP& p) { p.RefreshLives(scene::kLivesClock); },
         [](PlayerData& d) {
             // The reference time moves on by one period, not to the present and not by the two
             // that have passed: it advances only for the life actually given.
             d.lives = 5;
             d.lifeRefTime.ticks += 30 * engine::kTicksPerMinute;
         }},
        {"no life due yet", [](PlayerData& d) { d.lifeRefTime = LocalDateTime(kMondayAfternoon); },
         [](PlayDataSP& p) { p.RefreshLives(scene::kLivesClock); }, nullptr},
        {"infinite lives granted", nullptr, [](PlayDataSP& p) { p.GetInfiniteLife(15); },
         [](PlayerData& d) {
             d.infiniteLifeOn = true;
             d.infiniteLifeRefTime = LocalDateTime(kMondayAfternoon);
             d.infiniteLifeDuration = 15;
         }},
        // Counts at the top of their type stay there: a wrapped count would be negative.
        {"a win at the last level with every star there is",
         [](PlayerData& d) {
             // Level and red stars are both tested at the edge: the level cannot rise at all, and
             // kTop - 1 has room for just one of the two stars won.
             d.level = kTop;
             d.redStars = kTop - 1;
         },
         [](PlayDataSP& p) { p.WinLevel(9, 2, {}); },
         [](PlayerData& d) {
             d.lives = 5;
             d.firstTry = true;
             // Only the counts at their limit stop; the waiting yellow stars still grow from 6 to
             // 15.
             d.newYellowStars += 9;
             d.redStars = kTop;
             d.boostersLocked = std::vector<bool>{false, false, false};
             d.achievementsLocked = false;
         }},
        {"yellow stars credited up to the limit", [](PlayerData& d) { d.yellowStars = kTop - 1; },
         [](PlayDataSP& p) { p.CreditNewYellowStars(); },
         [](PlayerData& d) {
             // Six stars are waiting but only one fits. The waiting count is cleared all the same,
             // so the other five are not kept for later.
             d.yellowStars = kTop;
             d.newYellowStars = 0;
             d.newLevel = false;
         }},
        {"a clean blast's star over the limit", [](PlayerData& d) { d.redStars = kTop; },
         [](PlayDataSP& p) { p.BankCleanBlastStar(); }, [](PlayerData&) {}},
        {"the last bonus level finished",
         [](PlayerData& d) {
             // The level stays at kTop, and with no rewards and no red stars nothing else moves.
             // The empty change still demands a save, unlike nullptr.
             d.bonusLevel = kTop;
             d.redStars = 0;
         },
         [](PlayDataSP& p) { p.FinishBonusLevel({}, {}); }, [](PlayerData&) {}},
        {"a ladder step collected",
         nullptr,
         [](PlayDataSP& p) {
             // Three kinds of reward in one call, all expected in a single save.
             p.CollectRankReward(3, {{RewardType::BoosterBomb, 3}, {RewardType::Coin, 100}, {RewardType::Heart, 1}});
         },
         [](PlayerData& d) {
             // The step is marked as collected in the same save that grants the rewards, which is
             // what makes the second call in the next row return false. The Heart entry has no
             // counterpart here: lives stay at 4.
             d.rankingRewardState->at(3) = 1;
             d.boosters->at(1) += 3;
             d.coins += 100;
         }},
        {"a ladder step collected twice grants once", [](PlayerData& d) { d.rankingRewardState->at(3) = 1; },
         [](PlayDataSP& p) { EXPECT_FALSE(p.CollectRankReward(3, {{RewardType::Coin, 100}})); }, nullptr},
        // A shorter stock in the file is grown to every booster as it is read.
        {"a reward to a booster the stock has none of",
         [](PlayerData& d) { d.boosters = std::vector<std::int32_t>{2, 0, 0}; },
         [](PlayDataSP& p) { p.CollectRankReward(4, {{RewardType::BoosterMono, 2}}); },
         [](PlayerData& d) {
             // BoosterMono goes to slot 2 of the stock; BoosterFlip and BoosterBomb go to slots 0
             // and 1 in the neighbouring rows.
             d.rankingRewardState->at(4) = 1;
             d.boosters = std::vector<std::int32_t>{2, 0, 2};
         }},
        {"a final chest opened",
         nullptr,
         [](PlayDataSP& p) { p.OpenFinalChest({{RewardType::BoosterFlip, 1}, {RewardType::Coin, 50}}); },
         [](PlayerData& d) {
             // Final chests are counted and not marked by step, so the number opened rises by one
             // each time.
             d.rankingExtraRewardCollected += 1;
             d.boosters->at(0) += 1;
             d.coins += 50;
         }},
        // The mission counts go with the change they come with, in the same save.
        {"a booster used, with its counts", [](PlayerData& d) { d.boosters = std::vector<std::int32_t>{0, 1, 0}; },
         [](PlayDataSP& p) { p.UseBooster(BoosterIndex::Bomb, BombCounts()); },
         [](PlayerData& d) {
             // The last bomb is spent, 1 to 0. The next row has no bomb to spend and expects
             // neither the counts nor a save.
             d.boosters->at(1) = 0;
             d.dailyAchievementValue->at(7) = 1;
             d.weeklyAchievementValue->at(5) = 1;
             d.allTimeAchievementValue->at(3) = 1;
         }},
        {"a booster out of stock counts nothing", nullptr,
         [](PlayDataSP& p) { p.UseBooster(BoosterIndex::Bomb, BombCounts()); }, nullptr},
        {"a rank seen", nullptr, [](PlayDataSP& p) { p.SeeRank(2); }, [](PlayerData& d) { d.rankIndex = 2; }},
        {"a rank seen again", [](PlayerData& d) { d.rankIndex = 2; }, [](PlayDataSP& p) { p.SeeRank(2); }, nullptr},
        // Missions: each collect pays once, and the all-time count of green stars is in the same save.
        {"a ready daily objective collected", [](PlayerData& d) { d.dailyAchievementValue->at(1) = 15; },
         [](PlayDataSP& p) { EXPECT_EQ(p.CollectObjective(StarList::Daily, 1), 20); },
         [](PlayerData& d) {
             // The value of 15 is enough for this objective, which pays 20 green stars. They go
             // both to the day's stars and to all-time slot 1, and the state of 1 blocks a second
             // payment.
             d.dailyAchievementState->at(1) = 1;
             d.dailyGreenStars += 20;
             d.allTimeAchievementValue->at(1) += 20;
         }},
        {"a collected objective collected again",
         [](PlayerData& d) {
             d.dailyAchievementValue->at(1) = 15;
             d.dailyAchievementState->at(1) = 1;
         },
         [](PlayDataSP& p) { EXPECT_EQ(p.CollectObjective(StarList::Daily, 1), 0); }, nullptr},
        {"an objective one short of its target", [](PlayerData& d) { d.weeklyAchievementValue->at(5) = 19; },
         [](PlayDataSP& p) { EXPECT_EQ(p.CollectObjective(StarList::Weekly, 5), 0); }, nullptr},
        {"a weekly objective collected into a short state array",
         [](PlayerData& d) {
             d.weeklyAchievementValue->at(5) = 20;
             d.weeklyAchievementState = std::vector<std::int32_t>{};
         },
         [](PlayDataSP& p) { EXPECT_EQ(p.CollectObjective(StarList::Weekly, 5), 20); },
         [](PlayerData& d) {
             // The empty array is grown just far enough to hold index 5, with zeros for the
             // objectives before it, so a short array in a file is no obstacle to collecting.
             d.weeklyAchievementState = std::vector<std::int32_t>{0, 0, 0, 0, 0, 1};
             d.weeklyGreenStars += 20;
             d.allTimeAchievementValue->at(1) += 20;
         }},
        {"a chest one green star short", [](PlayerData& d) { d.dailyGreenStars = 59; },
         [](PlayDataSP& p) { EXPECT_FALSE(p.OpenChest(StarList::Daily, 2)); }, nullptr},
        {"a chest opened", [](PlayerData& d) { d.dailyGreenStars = 60; },
         [](PlayDataSP& p) { EXPECT_TRUE(p.OpenChest(StarList::Daily, 2)); },
         [](PlayerData& d) {
             // Opening needs 60 green stars, and 59 were refused in the row above. The stars are a
             // threshold and not a price: dailyGreenStars is expected to stay at 60.
             d.dailyRewardState->at(2) = 1;
             d.coins += 50;
         }},
        {"a chest opened twice",
         [](PlayerData& d) {
             d.dailyGreenStars = 60;
             d.dailyRewardState->at(2) = 1;
         },
         [](PlayDataSP& p) { EXPECT_FALSE(p.OpenChest(StarList::Daily, 2)); }, nullptr},
        {"the week's last chest", [](PlayerData& d) { d.weeklyGreenStars = 120; },
         [](PlayDataSP& p) { EXPECT_TRUE(p.OpenChest(StarList::Weekly, 4)); },
         [](PlayerData& d) {
             // This chest gives infinite lives as well as coins, stored as three fields: the
             // switch, the start at the present time and the duration of 30.
             d.weeklyRewardState->at(4) = 1;
             d.coins += 250;
             d.infiniteLifeOn = true;
             d.infiniteLifeRefTime = LocalDateTime(kMondayAfternoon);
             d.infiniteLifeDuration = 30;
         }},
        {"an all-time tier collected", [](PlayerData& d) { d.allTimeAchievementValue->at(4) = 151; },
         [](PlayDataSP& p) { EXPECT_EQ(p.CollectAllTimeTier(4), 25); },
         [](PlayerData& d) {
             // The state holds how many tiers have been collected, so it rises from 0 to 1 and the
             // next call would look at the next tier.
             d.allTimeAchievementState->at(4) = 1;
             d.coins += 25;
         }},
        {"an all-time tier not reached",
         [](PlayerData& d) {
             // The same value of 151 that paid the first tier falls short once two tiers are
             // collected, so the result is 0 and nothing is saved.
             d.allTimeAchievementValue->at(4) = 151;
             d.allTimeAchievementState->at(4) = 2;
         },
         [](PlayDataSP& p) { EXPECT_EQ(p.CollectAllTimeTier(4), 0); }, nullptr},
        {"no day change within the day", nullptr, [](PlayDataSP& p) { p.RunMissionDayChange(); }, nullptr},
        {"a day change",
         [](PlayerData& d) {
             // Puts the stored day exactly one day behind the clock, with progress of 300 that the
             // change has to wipe.
             d.dayRefTime.ticks -= engine::kTicksPerDay;
             d.dailyAchievementValue->at(4) = 300;
         },
         [](PlayDataSP& p) { p.RunMissionDayChange(); },
         [](PlayerData& d) {
             d.dayRefTime.ticks += engine::kTicksPerDay;
             // The new day starts with slot 0 already at 1 and the rest at zero. The same step
             // adds one to weekly slot 0, while the other weekly counts are kept.
             d.dailyAchievementValue = std::vector<std::int32_t>{1, 0, 0, 0, 0, 0, 0, 0, 0};
             d.weeklyAchievementValue->at(0) += 1;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row gets a fresh record, scene and file, so the order of the rows does not matter.
        PlayerData start = MidGame();
        if (c.start) c.start(start);
        SavedProfile saved(start);
        PlayDataSP& profile = saved.Load();
        // Proves that writing and loading lose nothing; without this a difference found later
        // could come from the load and not the operation. Failing here ends the whole test, not
        // just the row.
        ASSERT_EQ(profile.data(), start);
        c.operate(profile);
        // This branch looks at the file alone. An operation may still change the record in memory,
        // as ApplyUnlocks does; the next test checks that part.
        if (!c.change) {
            EXPECT_EQ(saved.FileBytesNow(), saved.written) << "saved although nothing was to be saved";
            continue;
        }
        PlayerData expected = start;
        c.change(expected);
        // Comparing with a fresh encoding also proves that a save took place where the change is
        // empty: the bytes written beforehand carry another library text and cannot match.
        EXPECT_EQ(saved.FileBytesNow(), EncodePlayerData(expected));
        EXPECT_EQ(profile.data(), expected);
    }
}

// Start-up unlocks change the record in memory without writing it; the file catches up with the
// next operation that saves.
TEST(ProfileOperations, TheUnlocksAtStartUpWaitForTheNextSave) {
    PlayerData start = MidGame();
    start.redStars = 50;
    SavedProfile saved(start);
    PlayDataSP& profile = saved.Load();
    profile.ApplyUnlocks();
    EXPECT_EQ(*profile.data().boostersLocked, (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(profile.data().achievementsLocked);
    // A purchase for 0 coins leaves every field alone and serves here only to cause a save.
    profile.BuyMoreMoves(0, {});
    const PlayerDataResult record = DecodePlayerData(saved.FileBytesNow());
    // The decoded value may be read only if decoding succeeded, hence an assertion that stops the
    // test.
    ASSERT_TRUE(record) << record.error;
    EXPECT_EQ(*record.value, profile.data());
}

// The file holds the win from its moment on, through any other save before the way on is tapped; the profile in
// memory takes it only then, with the stars as they stand by that time.
TEST(ProfileOperations, AKeptWinIsInEverySaveUntilItIsSettled) {
    const PlayerData start = MidGame();
    SavedProfile saved(start);
    PlayDataSP& profile = saved.Load();
    PlayerData won = start;
    won.lives = 5;
    won.firstTry = true;
    won.level = 9;
    won.newYellowStars = start.newYellowStars + 3;
    won.redStars = 15;
    won.boostersLocked = std::vector<bool>{false, true, true};

    // The file gets the full win, 6 + 3 = 9 waiting yellow stars and 14 + 1 = 15 red ones, while
    // the record in memory stays at the start.
    profile.KeepWin(3, 1, {});
    EXPECT_EQ(profile.data(), start);
    EXPECT_EQ(saved.FileBytesNow(), EncodePlayerData(won));

    // Memory now holds 15 red stars, still without the unlock. The saved win is worked out again
    // on top of that, 15 + 1 = 16, and not left at the 15 written before.
    profile.BankCleanBlastStar();
    PlayerData banked = start;
    banked.redStars = 15;
    EXPECT_EQ(profile.data(), banked);
    won.redStars = 16;
    EXPECT_EQ(saved.FileBytesNow(), EncodePlayerData(won));

    // Settling replaces the kept win and does not add to it: waiting yellow stars are 6 + 5 = 11
    // and not 14, red stars are 15 + 2 = 17, and the level is 9, raised once.
    profile.WinLevel(5, 2, {});
    won.newYellowStars = start.newYellowStars + 5;
    won.redStars = 17;
    EXPECT_EQ(profile.data(), won);
    EXPECT_EQ(saved.FileBytesNow(), EncodePlayerData(won));
}

TEST(ProfileSaveProblems, ARaiseWithNobodyListeningIsKeptForTheFirstToAsk) {
    SavedProfile saved(MidGame());
    // The file is cut to 10 bytes before Load, so the problem is raised while the profile loads,
    // when no listener can have subscribed yet.
    std::filesystem::resize_file(saved.device.savePath(), 10);
    PlayDataSP& profile = saved.Load();
    EXPECT_STREQ(profile.TakeUnheardProblem().text, kSaveUnreadableMessage.text);
    // Asking takes the problem away, so the second call returns a phrase without text.
    EXPECT_EQ(profile.TakeUnheardProblem().text, nullptr);
}

TEST(ProfileSaveProblems, AListenerHearsAFailedSaveAndNothingIsKept) {
    SavedProfile saved(MidGame());
    PlayDataSP& profile = saved.Load();
    std::vector<std::string> heard;
    // The listener writes into heard by reference. As heard is declared first, it outlives the
    // subscription.
    const engine::Subscription listening =
        profile.saveProblem.Subscribe([&](Phrase problem) { heard.emplace_back(problem.text); });
    // The files directory turns into a plain file, so neither it nor the save can be made.
    std::filesystem::remove_all(saved.device.platform.filesDirectory);
    // The temporary stream closes at the end of this statement. The folder has to be removed
    // first, because a file cannot be opened for writing under the name of an existing directory.
    std::ofstream(saved.device.platform.filesDirectory) << "";
    profile.BankCleanBlastStar();
    // Exactly one message: the failed save is reported once, and since a listener heard it,
    // nothing waits for TakeUnheardProblem.
    EXPECT_EQ(heard, (std::vector<std::string>{kSaveFailedMessage.text}));
    EXPECT_EQ(profile.TakeUnheardProblem().text, nullptr);
    EXPECT_EQ(profile.data().redStars, 15);  // the game goes on with the change
}

}  // namespace
}  // namespace game
