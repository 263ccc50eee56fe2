#include "game/menus/main_ui.h"

#include <string>

#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "game/level/level_manager.h"
#include "game/interface/message_manager.h"
#include "game/rules/prices.h"
#include "game/profile/play_data_sp.h"

namespace game {
namespace {

constexpr float kYellowStarsMessageHeight = -200;
constexpr float kCoinsMessageHeight = 0;
constexpr float kLivesMessageHeight = 750;
constexpr const char* kDifficultyNames[3] = {"Normal", "Hard", "Super hard"};

}  // namespace

void MainUI::SetMainMenu(ScreenIndex tabIndex) {
    titleGO->SetActive(true);
    tab = tabIndex;
    if (tab == ScreenIndex::Home) CreditNewYellowStars();
    Refresh();
}

// The stars of the last won level go to the bank as the home tab opens.
void MainUI::CreditNewYellowStars() { PlayDataSP::instance->CreditNewYellowStars(); }

void MainUI::ExitMainMenu() { titleGO->SetActive(false); }

void MainUI::Refresh() {
    const PlayerData& profile = PlayDataSP::instance->data();
    const auto difficulty = static_cast<std::size_t>(LevelManager::instance->difficulty);
    levelText->text = "Level " + std::to_string(profile.level) + " - " + kDifficultyNames[difficulty % 3];
    const std::string lives = profile.infiniteLifeOn ? std::string("infinite") : std::to_string(profile.lives);
    countersTxt->text = "Lives " + lives + "   Coins " + std::to_string(profile.coins) + "\nYellow stars " +
                        std::to_string(profile.yellowStars) + "/50   Red stars " + std::to_string(profile.redStars);
}

void MainUI::PlayButton() {
    const PlayerData& profile = PlayDataSP::instance->data();
    if (profile.lives <= 0 && !profile.infiniteLifeOn) {
        MessageManager::instance->ShowMessage("No lives left!", kLivesMessageHeight);
        return;
    }
    ExitMainMenu();
    playRequested.Raise();
}

void MainUI::BonusButton() {
    if (PlayDataSP::instance->data().yellowStars < kBonusLevelPrice) {
        MessageManager::instance->ShowMessage("Get more yellow stars!", kYellowStarsMessageHeight);
        return;
    }
    ExitMainMenu();
    bonusRequested.Raise();
}

void MainUI::RefillLivesButton() {
    const PlayerData& profile = PlayDataSP::instance->data();
    if (profile.infiniteLifeOn) {
        MessageManager::instance->ShowMessage("Already infinite lives!", kLivesMessageHeight);
    } else if (profile.lives >= kMaxLives) {
        MessageManager::instance->ShowMessage("Already full lives!", kLivesMessageHeight);
    } else if (profile.coins < kLivesRefillPrice) {
        MessageManager::instance->ShowMessage("Not enough coins!", kCoinsMessageHeight);
    } else {
        livesRefillRequested.Raise();
        Refresh();
    }
}

}  // namespace game
