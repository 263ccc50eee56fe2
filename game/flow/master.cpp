#include "game/flow/master.h"

#include "engine/core/scene.h"
#include "engine/platform/platform_services.h"
#include "game/board/board_manager.h"
#include "game/flow/flow_analytics.h"
#include "game/flow/ui_manager.h"
#include "game/haptics/haptic_manager.h"
#include "game/interface/continue_panel.h"
#include "game/interface/final_panel.h"
#include "game/interface/in_game_ui.h"
#include "game/interface/leave_confirm_panel.h"
#include "game/interface/settings_in_game_panel.h"
#include "game/interface/stuck_panel.h"
#include "game/level/level_manager.h"
#include "game/level/stats_manager.h"
#include "game/menus/home_menu.h"
#include "game/menus/main_ui.h"
#include "game/menus/refill_lives_panel.h"
#include "game/menus/reward_manager.h"
#include "game/profile/play_data_sp.h"
#include "game/rules/level_kind.h"
#include "game/rules/prices.h"
#include "game/shared/saturating.h"

namespace game {
void Master::Awake() {
    // An instance that fails to register subscribes to nothing, so one tap is not handled twice.
    if (!RegisterInstance()) return;
    Listen();
}

// Every screen asks the flow for the way on; the flow is built last, over them all.
void Master::Listen() {
    if (HomeMenu* home = HomeMenu::instance) {
        subscriptions_.push_back(home->playRequested.Subscribe([this] { PlayStandard(); }));
        subscriptions_.push_back(home->bonusRequested.Subscribe([this] { PlayBonus(); }));
    }
    if (RefillLivesPanel* refill = RefillLivesPanel::instance) {
        subscriptions_.push_back(refill->buyRequested.Subscribe([this] { BuyLives(); }));
    }
    if (InGameUI* ui = InGameUI::instance) {
        subscriptions_.push_back(ui->settingsPanel->exitRequested.Subscribe([this] { ExitLevel(); }));
        subscriptions_.push_back(ui->continuePanel->continueRequested.Subscribe([this] { ContinueCoins(); }));
        subscriptions_.push_back(ui->continuePanel->exitRequested.Subscribe([this] { ExitLevel(); }));
        subscriptions_.push_back(ui->stuckPanel->exitRequested.Subscribe([this] { ExitLevel(); }));
        subscriptions_.push_back(ui->finalPanel->nextRequested.Subscribe([this](ScreenIndex to) { NextButton(to); }));
        subscriptions_.push_back(ui->bonusRewardEarned.Subscribe([](const Reward& reward) {
            PlayDataSP::instance->FinishBonusLevel(reward, StatsManager::instance->ExitLevel());
            LevelManager::instance->SettleBonusLevel();
            RewardManager::instance->ShowReward(reward, true);
        }));
    }
    if (RewardManager* rewards = RewardManager::instance) {
        subscriptions_.push_back(rewards->bonusExitRequested.Subscribe([this] { ExitBonusLevel(); }));
    }
    if (BoardManager* board = BoardManager::instance) {
        subscriptions_.push_back(board->blasted.Subscribe([](int nbPawns, int color, bool clean) {
            StatsManager::instance->MovePlayed(nbPawns, static_cast<PawnColor>(color), clean);
        }));
    }
    // A won level is kept from the win on, whatever happens before the way on is tapped: at the win with the
    // star each move left will become and the red stars it pays, then with the stars as they all landed.
    if (LevelManager* level = LevelManager::instance) {
        subscriptions_.push_back(level->won.Subscribe([level] {
            if (!level->bonusLevel()) KeepWin(SaturatingAdd(level->newYellowStars, level->nbMoves));
        }));
        if (InGameUI* ui = InGameUI::instance) {
            subscriptions_.push_back(ui->winCounted.Subscribe([level] { KeepWin(level->newYellowStars); }));
        }
    }
}

// The managers used here are not checked for null, so they must be registered by now.
// LevelManager's Init comes before dataProblem is read.
void Master::Start() {
    HapticManager::instance->InitVibration();
    PlayDataSP::instance->ApplyUnlocks();
    LevelManager::instance->Init();
    UIManager::instance->SetMainUI(ScreenIndex::Home);
    const PlayerData& profile = PlayDataSP::instance->data();
    // A new player goes straight into the first level, when it can be played; otherwise the home tab stays, and its
    // play button says why the level does not start.
    const bool playable = LevelManager::instance->dataProblem.empty();
    if (playable && KindOfLevel(false, profile.level, profile.bonusLevel) == LevelKind::FirstLevel) {
        // From here the start takes the same path as the home menu's play request, so the profile,
        // the statistics and the analytics see an ordinary start.
        MainUI::instance->ExitMainMenu();
        PlayStandard();
    }
}

void Master::PlayStandard() {
    // LevelStarted is evaluated before SpendLife runs, so the profile gets the life and the
    // statistics in one change.
    PlayDataSP::instance->SpendLife(StatsManager::instance->LevelStarted());
    // Must come before SetInGameUI, which asks the level manager whether this is a bonus level.
    LevelManager::instance->StartGame();
    UIManager::instance->SetInGameUI();
    SendAnalytics(GameStartedEvent(PlayDataSP::instance->data().level));
}

// Keeps the order of PlayStandard, but sends no analytics event.
void Master::PlayBonus() {
    PlayDataSP::instance->BuyBonusLevel(kBonusLevelPrice, StatsManager::instance->BonusLevelStarted());
    LevelManager::instance->StartBonusGame();
    UIManager::instance->SetInGameUI();
}

void Master::NextButton(ScreenIndex destination) {
    PlayDataSP& profile = *PlayDataSP::instance;
    const LevelManager& levelState = *LevelManager::instance;
    const std::int32_t level = profile.data().level;
    SendAnalytics(GameFinishedEvent(true, static_cast<double>(level), level));
    const std::int32_t redStars = levelState.redStarReward.total;
    profile.WinLevel(levelState.newYellowStars, redStars,
                     StatsManager::instance->NextLevel(levelState.newYellowStars, redStars));
    LevelManager::instance->ExitGame();
    UIManager::instance->SetMainUI(destination);
}

void Master::BuyLives() {
    PlayDataSP::instance->BuyLives(kLivesRefillPrice, StatsManager::instance->RefillLives());
}

// The profile is changed before the level goes on. The player is already in the in-game interface,
// so no screen switch follows.
void Master::ContinueCoins() {
    PlayDataSP::instance->BuyMoreMoves(kContinuePrice, StatsManager::instance->ContinueCoins());
    LevelManager::instance->ContinueCoins();
}

void Master::ExitLevel() {
    const LevelManager& level = *LevelManager::instance;
    if (level.bonusSettled()) {
        ExitBonusLevel();
        return;
    }
    // A bonus level is no step of the level ladder: it is neither reported as a game nor gives back a life it took.
    const bool bonus = level.bonusLevel();
    if (!bonus) SendAnalytics(GameFinishedEvent(false, 0, PlayDataSP::instance->data().level));
    PlayDataSP::instance->LeaveLevel(!bonus, StatsManager::instance->ExitLevel());
    LevelManager::instance->ExitGame();
    UIManager::instance->SetMainUI(ScreenIndex::Home);
}

// The bonus level was counted, paid and its play handed to the missions as its reward was shown.
void Master::ExitBonusLevel() {
    LevelManager::instance->ExitGame();
    UIManager::instance->SetMainUI(ScreenIndex::Home);
}

// The life was spent as the level started, so closing loses it as leaving does; a won level is kept already. Closing
// leaves the level as its exit would, so its play counts for the missions and infinite lives give the life back,
// and then the window closes; where that loses the life, only once the player has chosen to. A bonus level costs no
// life and cannot be won, so it is always left at once, paid or not.
bool Master::MayClose() {
    const LevelManager& level = *LevelManager::instance;
    if (!UIManager::instance->inGameUI->activeSelf()) return true;
    if (!level.bonusLevel() && !level.GoalRemaining()) return true;
    if (!level.LeavingCostsLife()) {
        ExitLevel();
        return true;
    }
    InGameUI::instance->leaveConfirmPanel->Ask([this] {
        ExitLevel();
        closeConfirmed = true;
    });
    return false;
}

void Master::KeepWin(std::int32_t newYellowStars) {
    const std::int32_t redStarReward = LevelManager::instance->redStarReward.total;
    PlayDataSP::instance->KeepWin(newYellowStars, redStarReward,
                                  StatsManager::instance->NextLevel(newYellowStars, redStarReward));
}

void Master::SendAnalytics(const engine::AnalyticsEvent& event) {
    // Without a platform the event is dropped and the flow carries on unchanged.
    if (engine::Platform* platform = scene().GetSystem<engine::PlatformServices>().platform) {
        platform->analytics.Send(event);
    }
}

}  // namespace game
