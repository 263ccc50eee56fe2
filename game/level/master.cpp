/*
 * Carries out the player's top-level choices: starting, winning, leaving or continuing a level,
 * and buying lives. Starting or leaving a level changes the profile first, then the level manager,
 * and then lets the UI manager swap screens. The steps share state through the singleton
 * instances, so these must be registered before Start runs.
 */
#include "game/level/master.h"

#include "engine/core/scene.h"
#include "engine/platform/platform_services.h"
#include "game/level/flow_analytics.h"
#include "game/level/level_manager.h"
#include "game/level/prices.h"
#include "game/level/ui_manager.h"
#include "game/menus/main_ui.h"
#include "game/profile/play_data_sp.h"

namespace game {

void Master::Awake() { RegisterInstance(); }

void Master::Start() {
    PlayDataSP::instance->ApplyUnlocks();
    LevelManager::instance->Init();
    UIManager::instance->SetMainUI(0);
    // A profile still at level 1 skips the menu: the main screen set up above is left at once and
    // a standard level starts.
    if (PlayDataSP::instance->data().level == 1) {
        MainUI::instance->ExitMainMenu();
        PlayStandard();
    }
}

void Master::PlayStandard() {
    PlayDataSP::instance->SpendLife(kMaxLives);
    LevelManager::instance->StartGame();
    UIManager::instance->SetInGameUI();
    SendAnalytics(GameStartedEvent(PlayDataSP::instance->data().level));
}

void Master::PlayBonus() {
    PlayDataSP::instance->BuyBonusLevel(kBonusLevelPrice);
    LevelManager::instance->StartBonusGame();
    UIManager::instance->SetInGameUI();
}

void Master::NextButton(int destination) {
    PlayDataSP& profile = *PlayDataSP::instance;
    const LevelManager& levelState = *LevelManager::instance;
    const std::int32_t level = profile.data().level;
    SendAnalytics(GameFinishedEvent(true, static_cast<double>(level), level));
    // The stars are read from the level manager before ExitGame, because between levels it already
    // describes the next level.
    profile.WinLevel(levelState.newYellowStars, levelState.redStarReward, kMaxLives);
    LevelManager::instance->ExitGame();
    UIManager::instance->SetMainUI(destination);
}

void Master::BuyLives() { PlayDataSP::instance->BuyLives(kLivesRefillPrice, kMaxLives); }

void Master::ContinueCoins() {
    PlayDataSP::instance->BuyMoreMoves(kContinuePrice);
    LevelManager::instance->ContinueCoins();
}

void Master::ExitLevel() {
    // The loss is sent before LeaveLevel touches the profile, so it carries the number of the
    // level being left.
    SendAnalytics(GameFinishedEvent(false, 0, PlayDataSP::instance->data().level));
    PlayDataSP::instance->LeaveLevel();
    LevelManager::instance->ExitGame();
    UIManager::instance->SetMainUI(0);
}

void Master::ExitBonusLevel() {
    PlayDataSP::instance->FinishBonusLevel();
    LevelManager::instance->ExitGame();
    UIManager::instance->SetMainUI(0);
}

void Master::SendAnalytics(const engine::AnalyticsEvent& event) {
    // With no platform set, the event is dropped and play goes on.
    if (engine::Platform* platform = scene().GetSystem<engine::PlatformServices>().platform) {
        platform->analytics.Send(event);
    }
}

}  // namespace game
