#include "game/level/in_game_ui.h"

#include <string>

#include "engine/core/node.h"
#include "game/board/board_manager.h"
#include "game/level/goal_info.h"
#include "game/level/level_manager.h"
#include "game/level/master.h"
#include "game/level/message_manager.h"
#include "game/level/prices.h"
#include "game/profile/play_data_sp.h"

namespace game {
namespace {

constexpr float kNotEnoughCoinsHeight = 0;
constexpr const char* kBoosterNames[3] = {"Flip", "Bomb", "Reverse"};

}  // namespace

void InGameUI::Init() {
    const LevelManager& level = *LevelManager::instance;
    endPanel->SetActive(false);
    levelTxt->text = level.bonusLevel ? std::string("Bonus level") : "Level " + std::to_string(PlayDataSP::instance->level);
    outOfMovesButtonGO->SetActive(!level.bonusLevel);
    exitButtonGO->SetActive(!level.bonusLevel);
    SetGoalCounters();
    SetBoosters();
    UpdateMovesCounter();
    // Stands in for the top panel's rise, at whose end the board takes taps.
    BoardManager::instance->EnableAction();
}

void InGameUI::SetGoalCounters() {
    const LevelManager& level = *LevelManager::instance;
    const std::size_t shown = level.bonusLevel ? 0 : level.goals.size();
    for (std::size_t i = 0; i < goalCounterTrans.size(); ++i) {
        goalCounterTrans[i]->SetActive(i < shown);
        if (i < shown) UpdateGoalCounter(static_cast<int>(i));
    }
}

void InGameUI::UpdateGoalCounter(int index) {
    const LevelManager& level = *LevelManager::instance;
    const auto i = static_cast<std::size_t>(index);
    const std::int32_t left = level.nbByGoal[i];
    std::string text = GoalInfo(level.goals[i]);
    if (level.goals[i] >= Goal::GroupBlack) text += " (" + std::to_string(level.goalSubUnits[i]) + ")";
    goalCounterTxt[i]->text = text + ": " + (left > 0 ? std::to_string(left) : std::string("done"));
}

void InGameUI::UpdateMovesCounter() { movesTxt->text = "Moves " + std::to_string(LevelManager::instance->nbMoves); }

void InGameUI::SetBoosters() {
    const PlayDataSP& profile = *PlayDataSP::instance;
    std::string text;
    for (std::size_t i = 0; i < 3 && i < profile.boosters.size(); ++i) {
        if (!text.empty()) text += "   ";
        const bool locked = i < profile.boostersLocked.size() && profile.boostersLocked[i];
        text += std::string(kBoosterNames[i]) + " " + (locked ? std::string("locked") : std::to_string(profile.boosters[i]));
    }
    boostersTxt->text = text;
}

void InGameUI::WinAnimation() {
    ShowEndPanel("Level complete", {{"Home", [] { Master::instance->NextButton(0); }},
                                    {"Ranks", [] { Master::instance->NextButton(2); }}});
}

void InGameUI::Bonus1ShotFinished() { BonusOver(); }
void InGameUI::BonusSurvivalStuck() { BonusOver(); }
void InGameUI::BonusSurvivalWin() { BonusOver(); }

void InGameUI::BonusOver() {
    LevelManager::instance->gameRunning = false;
    ShowEndPanel("Bonus level over", {{"Home", [] { Master::instance->ExitBonusLevel(); }}});
}

void InGameUI::FinishButton() {
    LevelManager& level = *LevelManager::instance;
    if (!level.gameRunning) return;
    if (level.bonusLevel) {
        if (level.bonusLevelType == 0) {
            level.OneShotLevelFinished();
        } else {
            level.nbMoves = 0;
            level.SurvivalLevelFinished();
        }
        return;
    }
    for (std::size_t i = 0; i < level.nbByGoal.size() && level.gameRunning; ++i) {
        while (level.nbByGoal[i] > 0 && level.gameRunning) level.CollectToken(static_cast<int>(i), 1);
    }
}

void InGameUI::OutOfMovesButton() {
    LevelManager& level = *LevelManager::instance;
    if (!level.gameRunning) return;
    level.nbMoves = 0;
    UpdateMovesCounter();
    ShowEndPanel("Out of moves", {{"3 more moves", [this] { ContinueButton(); }},
                                  {"Exit", [] { Master::instance->ExitLevel(); }}});
}

void InGameUI::ContinueButton() {
    if (PlayDataSP::instance->coins < kContinuePrice) {
        MessageManager::instance->ShowMessage("Not enough coins!", kNotEnoughCoinsHeight);
        return;
    }
    endPanel->SetActive(false);
    Master::instance->ContinueCoins();
}

void InGameUI::ExitButton() {
    if (LevelManager::instance->gameRunning) Master::instance->ExitLevel();
}

void InGameUI::ShowEndPanel(const std::string& text, const std::vector<Choice>& choices) {
    endPanelTxt->text = text;
    for (std::size_t i = 0; i < endPanelButtons.size(); ++i) {
        const bool used = i < choices.size();
        endPanelButtons[i]->node().SetActive(used);
        if (!used) continue;
        endPanelButtonTxt[i]->text = choices[i].label;
        endPanelButtons[i]->onClick = choices[i].action;
    }
    endPanel->SetActive(true);
}

}  // namespace game
