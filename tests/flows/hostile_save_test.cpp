#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "game/interface/message_manager.h"
#include "game/menus/main_ui.h"
#include "tests/flows/board_fixture.h"

namespace game {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The file a first start writes, changed by `edit`.
struct HostileSave {
    const char* name;
    std::function<void(Bytes&, PlayerData&)> edit;  // the record is encoded first, then the bytes edited
    std::int32_t level;                              // as the game plays it
    std::int32_t lives;                              // once started: the first level spends one at once
};

class HostileSaveTest : public BoardFlowTest {
protected:
    void StartOn(const HostileSave& save) {
        Start();
        PlayerData record = Saved();
        record.lives = 5;
        Bytes bytes;
        save.edit(bytes, record);
        if (bytes.empty()) bytes = EncodePlayerData(record);
        ASSERT_EQ(WriteFileAtomically(device.savePath(), bytes), "");
        Start();
    }

    // Taps every cell once, letting each move play out: a board built for another size would meet missing pawns.
    void TapEveryCell() {
        const int size = Board().rules.nbRows;
        for (int r = 0; r < size; ++r) {
            for (int c = 0; c < size; ++c) {
                TapCell({r, c});
                if (EndPanelShown()) return;
                SettleMove(3);
            }
        }
    }
};

// Values no play can produce: each is brought into range as the file loads, and the level it leads to plays.
TEST_F(HostileSaveTest, ImpossibleValuesAreBroughtIntoRangeAndTheLevelPlays) {
    constexpr std::int32_t kBottom = std::numeric_limits<std::int32_t>::min();
    const HostileSave cases[] = {
        // Byte 722 is the low byte of `level` in a new profile's file.
        {"one flipped bit: level 0",
         [](Bytes& bytes, PlayerData& record) {
             bytes = EncodePlayerData(record);
             ASSERT_EQ(bytes.at(722), 1);
             bytes[722] ^= 1;
         },
         1, 4},
        {"the lowest level", [](Bytes&, PlayerData& r) { r.level = kBottom; }, 1, 4},
        {"level -1 with too many lives",
         [](Bytes&, PlayerData& r) {
             r.level = -1;
             r.lives = 9;
         },
         1, 4},
        {"level 6 with fewer than no lives and coins",
         [](Bytes&, PlayerData& r) {
             r.level = 6;
             r.lives = -3;
             r.coins = kBottom;
             // so the level may start with no lives
             r.infiniteLifeOn = true;
             r.infiniteLifeRefTime = LocalDateTime(testing_support::kMondayAfternoon);
             r.infiniteLifeDuration = 60;
         },
         6, 0},
        {"level 9, bonus level 0 and negative stars",
         [](Bytes&, PlayerData& r) {
             r.level = 9;
             r.bonusLevel = 0;
             r.yellowStars = -50;
             r.redStars = -1;
             r.newYellowStars = kBottom;
             r.boosters = {-1, -1, -1};
         },
         9, 5},
    };
    for (const HostileSave& save : cases) {
        SCOPED_TRACE(save.name);
        StartOn(save);
        const PlayerData& profile = PlayDataSP::instance->data();
        EXPECT_EQ(profile.level, save.level);
        EXPECT_EQ(profile.lives, save.lives);
        EXPECT_GE(profile.bonusLevel, 1);
        EXPECT_GE(profile.coins, 0);
        EXPECT_GE(profile.yellowStars, 0);
        EXPECT_GE(profile.redStars, 0);
        EXPECT_FALSE(MessageManager::instance->IsShowing());
        if (save.level != 1) PressPlay();
        AwaitBoardOpen();
        ASSERT_TRUE(Level().gameRunning);
        EXPECT_EQ(Board().pawnsTrans.size(), save.level == 1 ? 5u : 6u);
        TapEveryCell();
        EXPECT_GE(Saved().level, 1);
    }
}

// Booster arrays shorter than the boosters: the red stars still open every booster, and the bar offers them.
TEST_F(HostileSaveTest, ShortBoosterArraysStillUnlockEveryBooster) {
    struct Case {
        std::vector<bool> locked;
        std::vector<std::int32_t> held;
    };
    for (const Case& c : {Case{{false}, {2}}, Case{{}, {}}, Case{{false, false}, {1, 1}}}) {
        SCOPED_TRACE(c.locked.size());
        StartOn({"short booster arrays",
                 [&c](Bytes&, PlayerData& r) {
                     r.level = 6;
                     r.redStars = 80;
                     r.rankIndex = RankIndex(80);
                     r.rankingLocked = false;
                     r.boostersLocked = c.locked;
                     r.boosters = c.held;
                 },
                 6, 5});
        Play();
        EXPECT_EQ(*Saved().boostersLocked, (std::vector<bool>{false, false, false}));
        EXPECT_EQ(Saved().boosters->size(), 3u);
        for (std::size_t b = 0; b < InGameUI::kBoosters; ++b) {
            EXPECT_TRUE(Ui().boostersUnlocked[b]->activeSelf()) << b;
            EXPECT_FALSE(Ui().boostersLocked[b]->activeSelf()) << b;
        }
    }
}

// Something at the save path that is not to be opened as a save: the game neither waits on it nor calls it
// damaged; it leaves it as it is, plays on a profile it does not save, and says so.
TEST_F(FlowTest, WhatCannotBeOpenedAsASaveIsLeftAloneAndTheGamePlaysUnsaved) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
    };
    const Case cases[] = {
        {"a FIFO", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
        {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
        {"a loop of links", [](const std::filesystem::path& p) { std::filesystem::create_symlink(p, p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(device.platform.filesDirectory);
        std::filesystem::create_directories(device.platform.filesDirectory);
        c.make(device.savePath());
        const auto before = std::filesystem::symlink_status(device.savePath()).type();
        Start();
        EXPECT_EQ(PlayDataSP::instance->data().level, 1);
        EXPECT_TRUE(LevelManager::instance->gameRunning);  // the first level, played all the same
        EXPECT_EQ(MessageManager::instance->messageTxt->text, kSaveUnopenableMessage.text);
        PlayDataSP::instance->BuyMoreMoves(5, {});
        EXPECT_EQ(std::filesystem::symlink_status(device.savePath()).type(), before);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(device.platform.filesDirectory),
                                std::filesystem::directory_iterator{}),
                  1);
    }
}

TEST_F(FlowTest, ASaveWithoutReadRightsIsLeftAloneNotReplaced) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads whatever the rights say";
    StartWith([](PlayerData& p) { p.level = 30; });
    std::filesystem::permissions(device.savePath(), std::filesystem::perms::none);
    Start();
    EXPECT_EQ(MessageManager::instance->messageTxt->text, kSaveUnopenableMessage.text);
    PlayDataSP::instance->BuyMoreMoves(5, {});
    std::filesystem::permissions(device.savePath(), std::filesystem::perms::owner_read);
    EXPECT_EQ(Saved().level, 30);
}

}  // namespace
}  // namespace game
