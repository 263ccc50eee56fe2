#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/platform/file_bytes.h"
#include "engine/ui/rect_transform.h"
#include "game/board/board_manager.h"
#include "game/flow/ui_manager.h"
#include "game/game.h"
#include "game/interface/in_game_ui.h"
#include "game/interface/leave_confirm_panel.h"
#include "game/interface/message_manager.h"
#include "game/interface/settings_in_game_panel.h"
#include "game/menus/fade_manager.h"
#include "game/menus/home_menu.h"
#include "game/level/level_manager.h"
#include "game/profile/play_data_sp.h"
#include "game/profile/player_data.h"
#include "game/profile/save_file.h"
#include "game/shared/language.h"
#include "tests/support/test_platform.h"

namespace game {

// A headless game on a pinned clock with its own save folder; a test can restart it on the same folder.
class FlowTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    testing_support::TestPlatform device;
    engine::Platform* platform = &device.platform;  // a test may stand a phone in for the desktop
    std::string language;  // this run's language; English when empty
    std::unique_ptr<Game> game;

    void Start(std::int64_t now = testing_support::kMondayAfternoon) {
        game.reset();
        game = std::make_unique<Game>(GameConfig{3, TURNSTONE_SOURCE_DIR "/content", platform, now, TURNSTONE_LOCALE_DIR, {}, language});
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

    // A text as the game shows it now, in its language.
    std::string Shown(const Message& message) const { return game->scene().GetSystem<Language>().Render(message); }

    // The message on show, or nothing.
    static std::string ShownMessage() {
        return MessageManager::instance->IsShowing() ? MessageManager::instance->messageTxt->text : std::string();
    }

    DateTime Now() const { return DateTime{game->scene().clock.Now(), kDateTimeLocal}; }

    void Advance(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) game->Frame(kFrame);
    }

    // A tap at the centre of the node as drawn, and the frame that takes it.
    void TapOn(const engine::Node& node) {
        const engine::Rect r = node.GetComponent<engine::RectTransform>()->DrawnRect();
        game->scene().input.Tap({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
        game->Frame(kFrame);
    }

    bool InLevel() const { return UIManager::instance->inGameUI->activeSelf(); }

    // Frames until the level has started, or for as long as a start would take when it does not; the clock then
    // stands where the level started.
    void AwaitLevelStart() {
        for (float t = 0; t < 0.5f && !InLevel(); t += kFrame) game->Frame(kFrame);
    }

    // The home tab's play button tapped and a tip tapped away: the level starts behind the fade.
    void TapPlay() {
        TapOn(*HomeMenu::instance->playButtonRect);
        if (FadeManager::instance->tipsOn) TapOn(*FadeManager::instance->canvasGO);
    }

    // The overlay takes every tap until it has faded away.
    void AwaitFadeEnd() {
        for (float t = 0; t < 2 && FadeManager::instance->canvasGO->activeSelf(); t += kFrame) game->Frame(kFrame);
    }

    // A level started from the home tab, ready for taps once the fade has gone.
    void PressPlay() {
        TapPlay();
        AwaitLevelStart();
        AwaitFadeEnd();
    }

    // A bonus level started from the home tab, its panel risen and its board open.
    void PressBonus() {
        TapOn(*HomeMenu::instance->bonusButtonSharedRect);
        AwaitLevelStart();
        AwaitFadeEnd();
        for (float t = 0; t < 3 && InLevel() && !BoardManager::instance->actionEnabled; t += kFrame) game->Frame(kFrame);
    }

    // The question before leaving a level that loses its life, answered Leave when it is asked.
    void LeaveIfAsked() {
        const LeaveConfirmPanel& question = *InGameUI::instance->leaveConfirmPanel;
        if (question.IsOpen()) TapOn(*question.buttonExitLevelRect);
    }

    // The level left as a player leaves it: once the board waits for a tap, the settings button, then the panel's
    // exit, Leave when the question comes, and the moment the exit waits after its press.
    void ExitThroughSettings() {
        for (float t = 0; !BoardManager::instance->isActionEnabled(); t += kFrame) {
            ASSERT_LT(t, 5) << "the board never waited for a tap";
            game->Frame(kFrame);
        }
        TapOn(*InGameUI::instance->settingsButtonGO);
        ASSERT_TRUE(InGameUI::instance->settingsPanel->node().activeSelf());
        TapOn(*InGameUI::instance->settingsPanel->buttonExitLevelRect);
        LeaveIfAsked();
        for (int frame = 0; frame < 12; ++frame) game->Frame(kFrame);
    }

    PlayerData Saved() const {
        const engine::FileBytes file = engine::ReadFileBytes(device.savePath(), 1 << 20);
        EXPECT_TRUE(file.bytes) << file.error;
        const PlayerDataResult record = DecodePlayerData(file.bytes ? *file.bytes : std::vector<std::uint8_t>{});
        EXPECT_TRUE(record) << record.error;
        return record ? *record.value : PlayerData{};
    }
};

}  // namespace game
