/*
 * Starts the whole game against a save folder on disk and checks what it leaves in the folder, in
 * the profile held in memory and on the message line. A test usually puts the folder into some
 * state first, by writing raw bytes or by starting from an edited profile, and then starts the
 * game over it. Checks through Saved() look at the stored profile, those through PlayDataSP at the
 * running game's own, so comparing the two shows whether a change reached the disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "game/interface/message_manager.h"
#include "game/menus/main_ui.h"
#include "tests/flows/flow_fixture.h"
#include "tests/support/save_fixtures.h"

namespace game {
namespace {

using testing_support::kMondayAfternoon;
using testing_support::ReadText;

// Matches the infix alone, so copies with a number after the time are found too. The order is the
// directory's, which is unspecified: sort before comparing more than one.
std::vector<std::filesystem::path> DamagedCopies(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) found.push_back(entry.path());
    }
    return found;
}

// The stream is a temporary, so the text is flushed and the file closed when the statement ends,
// before a following Start() can read it. Existing content is replaced, and binary mode keeps the
// bytes exact.
void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

TEST_F(FlowTest, AFirstStartWritesTheNewProfileAtOnce) {
    Start();
    const PlayerData saved = Saved();
    // Taking off the remainder of a day rounds down to its start: 15:30 on the Monday becomes
    // 00:00 of the same Monday.
    const DateTime midnight{kMondayAfternoon - kMondayAfternoon % engine::kTicksPerDay, kDateTimeLocal};
    EXPECT_EQ(saved.level, 1);
    EXPECT_EQ(saved.bonusLevel, 1);
    EXPECT_EQ(saved.coins, 1000);
    EXPECT_EQ(saved.boostersLocked, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(saved.boosters, (std::vector<std::int32_t>{0, 0, 0}));
    EXPECT_TRUE(saved.rankingLocked);
    EXPECT_TRUE(saved.achievementsLocked);
    EXPECT_EQ(saved.dailyAchievementValue, (std::vector<std::int32_t>{1, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(saved.weeklyAchievementValue, (std::vector<std::int32_t>{1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(saved.dayRefTime, midnight);
    EXPECT_EQ(saved.weekRefTime, midnight);
    EXPECT_EQ(saved.rankingRewardState->size(), 28u);
    EXPECT_FALSE(MessageManager::instance->IsShowing());
}

// The reference times are of today, so the menu's day change leaves them as they are.
TEST_F(FlowTest, AProfileSurvivesARestartFieldForFieldWithItsDateKinds) {
    const std::int64_t today = kMondayAfternoon - kMondayAfternoon % engine::kTicksPerDay;
    StartWith([today](PlayerData& p) {
        p.level = 40;
        p.coins = 12345;
        // The odd ticks stay within today but are off midnight, so a reference time that was reset
        // or rounded on the way would show.
        p.dayRefTime = DateTime{today + 123, kDateTimeUnspecified};
        p.weekRefTime = DateTime{today + 456, kDateTimeUtc};
        p.infiniteLifeRefTime = DateTime{789, 3};
        p.allTimeAchievementValue = {1, 2, 3};
    });
    const PlayerData& p = PlayDataSP::instance->data();
    EXPECT_EQ(p.level, 40);
    EXPECT_EQ(p.coins, 12345);
    EXPECT_EQ(p.dayRefTime, (DateTime{today + 123, kDateTimeUnspecified}));
    EXPECT_EQ(p.weekRefTime, (DateTime{today + 456, kDateTimeUtc}));
    EXPECT_EQ(p.infiniteLifeRefTime, (DateTime{789, 3}));
    EXPECT_EQ(p.allTimeAchievementValue, (std::vector<std::int32_t>{1, 2, 3}));
}

// A file written by another writer of the format, with one array stored as null.
TEST_F(FlowTest, ANullArrayInTheFileIsReadAsANewProfilesArray) {
    // copy_file creates no folders, so the files directory has to exist before the fixture goes
    // in.
    std::filesystem::create_directories(device.platform.filesDirectory);
    std::filesystem::copy_file(testing_support::SaveFixturePath("null_array.pvs"), device.savePath());
    Start();
    EXPECT_EQ(PlayDataSP::instance->data().weeklyAchievementValue, (std::vector<std::int32_t>{1, 0, 0, 0, 0, 0}));
}

TEST_F(FlowTest, AnUnreadableSaveFileIsKeptAsideAndTheGameStartsAnew) {
    const std::string garbage = "not a save file at all";
    WriteText(device.savePath(), garbage);
    Start();

    const auto kept = DamagedCopies(device.platform.filesDirectory);
    // Must stop the test on failure, since kept[0] is read next.
    ASSERT_EQ(kept.size(), 1u);
    // The suffix is the game clock's date and time to the second, 15:30:00 written as 153000.
    EXPECT_EQ(kept[0].filename().string(), "jjvr6wh28QN0.damaged-2026-12-21-153000.pvs");
    EXPECT_EQ(ReadText(kept[0]), garbage);
    // A readable new profile now stands at the save path, beside the copy that was moved away.
    EXPECT_EQ(Saved().level, 1);
    EXPECT_TRUE(MessageManager::instance->IsShowing());
    EXPECT_EQ(MessageManager::instance->messageTxt->text, kSaveUnreadableMessage.text);
}

TEST_F(FlowTest, AnUnreadableFileThatCannotBeMovedAsideIsNeverWrittenOver) {
    const std::string garbage = "still somebody's progress, maybe";
    WriteText(device.savePath(), garbage);
    // Folders already holding every name the file could be moved to make the move fail.
    const std::string stem = "jjvr6wh28QN0.damaged-2026-12-21-153000";
    // Sixteen names in all: the plain one, then -2 up to -16.
    std::vector<std::filesystem::path> taken{device.platform.filesDirectory / (stem + ".pvs")};
    for (int n = 2; n <= 16; ++n) taken.push_back(device.platform.filesDirectory / (stem + "-" + std::to_string(n) + ".pvs"));
    // WriteText makes each name a folder by creating it as the parent of "occupied". Having a file
    // inside, the folder can't be replaced by a rename as an empty one might be.
    for (const auto& name : taken) WriteText(name / "occupied", "");
    Start();
    // Gives the running game another occasion to write after its start; the garbage has to outlast
    // both.
    PlayDataSP::instance->BuyMoreMoves(5, {});

    EXPECT_EQ(ReadText(device.savePath()), garbage);
    for (const auto& name : taken) EXPECT_TRUE(std::filesystem::exists(name / "occupied"));
    EXPECT_EQ(PlayDataSP::instance->data().level, 1);
    EXPECT_EQ(MessageManager::instance->messageTxt->text, kSaveUnreadableMessage.text);
}

TEST_F(FlowTest, ASaveThatCannotBeWrittenLeavesTheGameRunningAndSaysSo) {
    // The files directory sits under a plain file, so it can never be created.
    WriteText(device.folder / "blocked", "");
    engine::Platform blocked = engine::DesktopPlatform(device.folder / "blocked" / "files", device.analytics);
    // Built directly so that the config points at the blocked platform instead of the device's
    // own.
    game = std::make_unique<Game>(GameConfig{3, TURNSTONE_SOURCE_DIR "/content", &blocked, kMondayAfternoon, {}, {}, {}});
    game->Frame(kFrame);
    EXPECT_EQ(PlayDataSP::instance->data().level, 1);
    EXPECT_TRUE(MessageManager::instance->IsShowing());
    EXPECT_EQ(MessageManager::instance->messageTxt->text, kSaveFailedMessage.text);
    // The message goes away with time alone, without a tap.
    Advance(2);
    EXPECT_FALSE(MessageManager::instance->IsShowing());
}

// A player who keeps the save elsewhere and links it in keeps it there: each save replaces the link's target, in
// the target's folder, and the link stays.
TEST_F(FlowTest, ASaveLinkedToAFileElsewhereIsSavedThroughTheLink) {
    struct Case {
        const char* name;
        std::filesystem::path (*link)(const std::filesystem::path& target);
    };
    // A relative link is resolved from the folder that holds it, so the second case yields
    // ../kept/progress.pvs.
    const Case cases[] = {
        {"an absolute link", [](const std::filesystem::path& target) { return target; }},
        {"a relative link",
         [](const std::filesystem::path& target) { return ".." / target.parent_path().filename() / target.filename(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(device.folder / "kept");
        StartWith([](PlayerData& p) { p.level = 7; });
        // The game has to be gone before its file is moved, and the path has to be free before the
        // link can be created.
        game.reset();
        const std::filesystem::path target = device.folder / "kept" / "progress.pvs";
        std::filesystem::create_directories(target.parent_path());
        std::filesystem::rename(device.savePath(), target);
        std::filesystem::create_symlink(c.link(target), device.savePath());
        Start();
        EXPECT_EQ(PlayDataSP::instance->data().level, 7);
        PlayDataSP::instance->BuyMoreMoves(5, {});
        EXPECT_TRUE(std::filesystem::is_symlink(device.savePath()));
        // Compares the link's own text, so a relative link rewritten as an absolute one to the
        // same file would fail.
        EXPECT_EQ(std::filesystem::read_symlink(device.savePath()), c.link(target));
        EXPECT_EQ(Saved().coins, PlayDataSP::instance->data().coins);
        // One entry means the save left no temporary beside the target.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(target.parent_path()),
                                std::filesystem::directory_iterator{}),
                  1);
        EXPECT_FALSE(MessageManager::instance->IsShowing());
        game.reset();
        // Removes the link and not its target, so the next case begins with an ordinary save file.
        std::filesystem::remove(device.savePath());
    }
}

// Two damaged files in the same second are both kept, each under its own name.
TEST_F(FlowTest, DamagedCopiesNeverTakeEachOthersName) {
    WriteText(device.savePath(), "first damage");
    Start();
    // Overwrites the new profile that the first start saved here. The clock reads the same second
    // at both starts, so the time alone can't tell the copies apart.
    WriteText(device.savePath(), "second damage");
    Start();
    std::vector<std::string> kept;
    for (const auto& copy : DamagedCopies(device.platform.filesDirectory)) kept.push_back(ReadText(copy));
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first damage", "second damage"}));
}

// A game killed mid-save leaves its temporary; the next start, the only game on the folder, removes it.
TEST_F(FlowTest, AStartRemovesTheTemporariesOfKilledSaves) {
    StartWith([](PlayerData& p) { p.level = 4; });
    const auto stale = device.platform.filesDirectory / ".jjvr6wh28QN0.pvs.tmp-4242-0-0";
    WriteText(stale, "half a save");
    Start();
    EXPECT_FALSE(std::filesystem::exists(stale));
    // The level comes from the finished save, not from the half-written temporary.
    EXPECT_EQ(PlayDataSP::instance->data().level, 4);
    EXPECT_FALSE(MessageManager::instance->IsShowing());
}

// The message line, there from the first frame on, shows a save that fails in play as it fails.
TEST_F(FlowTest, ASaveThatFailsInPlayIsShownAtOnce) {
    StartWith([](PlayerData& p) { p.level = 3; });
    EXPECT_FALSE(MessageManager::instance->IsShowing());
    // A plain file takes the folder's place, so the next save has nowhere to go although the start
    // went well.
    std::filesystem::remove_all(device.platform.filesDirectory);
    WriteText(device.platform.filesDirectory, "");
    PressPlay();
    EXPECT_TRUE(MessageManager::instance->IsShowing());
    EXPECT_EQ(MessageManager::instance->messageTxt->text, kSaveFailedMessage.text);
    EXPECT_EQ(PlayDataSP::instance->data().lives, 3);
}

}  // namespace
}  // namespace game
