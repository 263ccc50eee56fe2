#include "game/flow/master.h"

#include "engine/core/scene.h"
#include "engine/platform/platform_services.h"
#include "game/flow/flow_analytics.h"
#include "game/flow/ui_manager.h"
#include "game/interface/in_game_ui.h"
#include "game/level/level_manager.h"
#include "game/menus/main_ui.h"
#include "game/profile/play_data_sp.h"
#include "game/rules/prices.h"

namespace game {

void Master::Awake() {
    if (!RegisterInstance()) return;
    SetConstants();
    Listen();
}

// Every screen asks the flow for the way on; the flow is built last, over them all.
void Master::Listen() {
    if (MainUI* menu = MainUI::instance) {
        subscriptions_.push_back(menu->playRequested.Subscribe([this] { PlayStandard(); }));
        subscriptions_.push_back(menu->bonusRequested.Subscribe([this] { PlayBonus(); }));
        subscriptions_.push_back(menu->livesRefillRequested.Subscribe([this] { BuyLives(); }));
    }
    if (InGameUI* ui = InGameUI::instance) {
        subscriptions_.push_back(ui->exitRequested.Subscribe([this] { ExitLevel(); }));
        subscriptions_.push_back(ui->continueRequested.Subscribe([this] { ContinueCoins(); }));
        subscriptions_.push_back(ui->nextRequested.Subscribe([this](ScreenIndex to) { NextButton(to); }));
        subscriptions_.push_back(ui->bonusExitRequested.Subscribe([this] { ExitBonusLevel(); }));
    }
}

void Master::SetConstants() {
    boostersUnlockingValue = {15, 50, 75};
    rankingUnlockingValue = 1;
    achievementsUnlockingValue = 30;
}

void Master::Start() {
    CheckUnlocking();
    LevelManager::instance->Init();
    UIManager::instance->SetMainUI(ScreenIndex::Home);
    if (PlayDataSP::instance->level == 1) {
        MainUI::instance->ExitMainMenu();
        PlayStandard();
    }
}

void Master::CheckUnlocking() {
    PlayDataSP& profile = *PlayDataSP::instance;
    for (std::size_t i = 0; i < boostersUnlockingValue.size() && i < profile.boostersLocked.size(); ++i) {
        if (profile.boostersLocked[i] && profile.redStars >= boostersUnlockingValue[i]) profile.boostersLocked[i] = false;
    }
    if (profile.rankingLocked && profile.redStars >= rankingUnlockingValue) profile.rankingLocked = false;
    if (profile.achievementsLocked && profile.redStars >= achievementsUnlockingValue) profile.achievementsLocked = false;
}

void Master::PlayStandard() {
    PlayDataSP& profile = *PlayDataSP::instance;
    // The refill clock starts when the first life is spent from a full stock.
    if (profile.lives == kMaxLives) profile.lifeRefTime = LocalDateTime(scene().clock.Now());
    if (profile.lives > 0) --profile.lives;
    profile.Save();
    LevelManager::instance->StartGame();
    UIManager::instance->SetInGameUI();
    SendAnalytics(GameStartedEvent(profile.level));
}

void Master::PlayBonus() {
    PlayDataSP& profile = *PlayDataSP::instance;
    profile.yellowStars -= kBonusLevelPrice;
    profile.Save();
    LevelManager::instance->StartBonusGame();
    UIManager::instance->SetInGameUI();
}

void Master::NextButton(ScreenIndex destination) {
    PlayDataSP& profile = *PlayDataSP::instance;
    const LevelManager& levelState = *LevelManager::instance;
    SendAnalytics(GameFinishedEvent(true, static_cast<double>(profile.level), profile.level));
    if (profile.lives < kMaxLives) ++profile.lives;
    profile.firstTry = true;
    ++profile.level;
    profile.newYellowStars = levelState.newYellowStars;
    profile.redStars += levelState.redStarReward;
    CheckUnlocking();
    profile.Save();
    LevelManager::instance->ExitGame();
    UIManager::instance->SetMainUI(destination);
}

void Master::BuyLives() {
    PlayDataSP& profile = *PlayDataSP::instance;
    profile.coins -= kLivesRefillPrice;
    profile.lives = kMaxLives;
    profile.Save();
}

void Master::ContinueCoins() {
    PlayDataSP& profile = *PlayDataSP::instance;
    profile.coins -= kContinuePrice;
    profile.Save();
    LevelManager::instance->ContinueCoins();
}

void Master::ExitLevel() {
    PlayDataSP& profile = *PlayDataSP::instance;
    SendAnalytics(GameFinishedEvent(false, 0, profile.level));
    if (profile.infiniteLifeOn) ++profile.lives;
    CheckUnlocking();
    profile.Save();
    LevelManager::instance->ExitGame();
    UIManager::instance->SetMainUI(ScreenIndex::Home);
}

void Master::ExitBonusLevel() {
    PlayDataSP& profile = *PlayDataSP::instance;
    ++profile.bonusLevel;
    CheckUnlocking();
    profile.Save();
    LevelManager::instance->ExitGame();
    UIManager::instance->SetMainUI(ScreenIndex::Home);
}

void Master::SendAnalytics(const engine::AnalyticsEvent& event) {
    if (engine::Platform* platform = scene().GetSystem<engine::PlatformServices>().platform) {
        platform->analytics.Send(event);
    }
}

}  // namespace game
