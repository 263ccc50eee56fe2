#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "game/game.h"
#include "game/interface/in_game_ui.h"
#include "game/interface/message_manager.h"
#include "game/level/level_manager.h"
#include "game/profile/play_data_sp.h"
#include "game/profile/player_data.h"
#include "game/profile/save_file.h"
#include "tests/support/test_platform.h"

namespace game {

// A headless game on a pinned clock with its own save folder; a test can restart it on the same folder.
class FlowTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    testing_support::TestPlatform device;
    std::unique_ptr<Game> game;

    void Start(std::int64_t now = testing_support::kMondayAfternoon) {
        game.reset();
        game = std::make_unique<Game>(GameConfig{3, TURNSTONE_SOURCE_DIR "/content", &device.platform, now});
        game->Frame(kFrame);
    }

    // Starts on a saved profile: a first run writes the new profile, `change` edits that file's record, the game
    // restarts on it.
    void StartWith(const std::function<void(PlayerData&)>& change) {
        Start();
        PlayerData record = Saved();
        change(record);
        ASSERT_EQ(WriteFileAtomically(device.savePath(), EncodePlayerData(record)), "");
        Start();
        device.analytics.events.clear();
    }

    // The message on show, or nothing.
    static std::string ShownMessage() {
        return MessageManager::instance->IsShowing() ? MessageManager::instance->messageTxt->text : std::string();
    }

    DateTime Now() const { return DateTime{game->scene().clock.Now(), kDateTimeLocal}; }

    void Advance(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) game->Frame(kFrame);
    }

    PlayerData Saved() const {
        const FileBytes file = ReadFileBytes(device.savePath(), 1 << 20);
        EXPECT_TRUE(file.bytes) << file.error;
        const PlayerDataResult record = DecodePlayerData(file.bytes ? *file.bytes : std::vector<std::uint8_t>{});
        EXPECT_TRUE(record) << record.error;
        return record ? *record.value : PlayerData{};
    }
};

}  // namespace game
