/*
 * Fills the level's screen from LevelManager and the profile, and turns the ways a level can stop
 * into one shared end panel. Init redraws the whole screen for a new level and opens the board's
 * input last. Each ending hands ShowEndPanel a text and its choices, whose actions lead to Master
 * or back into play. LevelManager's gameRunning is shared with the rest of the level and decides
 * whether ExitButton responds.
 */
#include "game/level/in_game_ui.h"

#include <cstdint>
#include <string>
#include <vector>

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

void InGameUI::Awake() {
    // An instance that is not registered leaves its goal and comment tables unfilled.
    if (!RegisterInstance()) return;
    SetConstants();
}

void InGameUI::SetConstants() {
    goalInfo = kGoalInfo;
    commentsStep = {7, 10, 15, 20};
    comments = {"Nice!", "Wow!", "Great!", "Superb!"};
}

void InGameUI::Init() {
    const LevelManager& level = *LevelManager::instance;
    endPanel->SetActive(false);
    commentGO->SetActive(false);
    levelTxt->text =
        level.bonusLevel ? std::string("Bonus level") : "Level " + std::to_string(PlayDataSP::instance->data().level);
    // A bonus level hides this button; its way out is the Home choice of BonusOver.
    exitButtonGO->SetActive(!level.bonusLevel);
    SetGoalCounters();
    SetBoosters();
    UpdateMovesCounter();
    UpdateFlipGauge(0, 0);
    flipGaugeGO->SetActive(PlayDataSP::instance->data().flipIndicatorOn);
    UpdateYellowStarCounter();
    yellowStarCounterTxt->node().SetActive(!level.bonusLevel);
    bonusDotsTxt->node().SetActive(level.bonusLevel);
    if (level.bonusLevel) {
        // Type 0 draws the one-shot dots, and every other type is drawn as survival.
        if (level.bonusLevelType == 0) {
            UpdateDots1Shot(0);
        } else {
            UpdateDotsSurvival();
        }
    }
    // Stands in for the top panel's rise, at whose end the board takes taps.
    BoardManager::instance->EnableAction();
}

void InGameUI::UpdateMovesCounter() { movesTxt->text = "Moves " + std::to_string(LevelManager::instance->nbMoves); }

void InGameUI::SetBoosters() {
    const std::vector<std::int32_t>& boosters = *PlayDataSP::instance->data().boosters;
    const std::vector<bool>& boostersLocked = *PlayDataSP::instance->data().boostersLocked;
    std::string text;
    for (std::size_t i = 0; i < 3 && i < boosters.size(); ++i) {
        if (!text.empty()) text += "   ";
        // A locked list shorter than the stock counts the rest as unlocked. Stocks of 2, 0 and 1
        // with the second locked read "Flip 2   Bomb locked   Reverse 1".
        const bool locked = i < boostersLocked.size() && boostersLocked[i];
        text += std::string(kBoosterNames[i]) + " " + (locked ? std::string("locked") : std::to_string(boosters[i]));
    }
    boostersTxt->text = text;
}

void InGameUI::ShowContinuePanel() {
    ShowEndPanel("Out of moves", {{"3 more moves", [this] { ContinueButton(); }},
                                  {"Exit", [] { Master::instance->ExitLevel(); }}});
}

void InGameUI::ShowStuckPanel() {
    // Stops ExitButton from responding while the panel is up; LetMeCheckButton sets the flag
    // again.
    LevelManager::instance->gameRunning = false;
    ShowEndPanel("No more moves", {{"Let me check", [this] { LetMeCheckButton(); }},
                                   {"Exit", [] { Master::instance->ExitLevel(); }}});
}

void InGameUI::WinAnimation() {
    ShowEndPanel("Level complete", {{"Home", [] { Master::instance->NextButton(0); }},
                                    {"Ranks", [] { Master::instance->NextButton(2); }}});
}

void InGameUI::Bonus1ShotFinished() { BonusOver(); }
void InGameUI::BonusSurvivalStuck() { BonusOver(); }
void InGameUI::BonusSurvivalWin() { BonusOver(); }

// The three bonus endings look the same to the player: one text and one way home.
void InGameUI::BonusOver() {
    LevelManager::instance->gameRunning = false;
    ShowEndPanel("Bonus level over", {{"Home", [] { Master::instance->ExitBonusLevel(); }}});
}

void InGameUI::ContinueButton() {
    // Coins equal to the price are enough. On a refusal the panel stays open, so the player can
    // still choose Exit.
    if (PlayDataSP::instance->data().coins < kContinuePrice) {
        MessageManager::instance->ShowMessage("Not enough coins!", kNotEnoughCoinsHeight);
        return;
    }
    endPanel->SetActive(false);
    Master::instance->ContinueCoins();
}

// The player may look for a booster move; a plain tap is refused and the next check brings the panel back.
void InGameUI::LetMeCheckButton() {
    endPanel->SetActive(false);
    LevelManager::instance->gameRunning = true;
    BoardManager::instance->ForceActionEnabled();
}

void InGameUI::ExitButton() {
    if (LevelManager::instance->gameRunning) Master::instance->ExitLevel();
}

void InGameUI::ShowEndPanel(const std::string& text, const std::vector<Choice>& choices) {
    endPanelTxt->text = text;
    for (std::size_t i = 0; i < endPanelButtons.size(); ++i) {
        // Choices fill the buttons in order, and any beyond the last button would be dropped. With
        // the single Home choice, the first button shows and the second is hidden, keeping its old
        // label and action.
        const bool used = i < choices.size();
        endPanelButtons[i]->node().SetActive(used);
        if (!used) continue;
        endPanelButtonTxt[i]->text = choices[i].label;
        endPanelButtons[i]->onClick = choices[i].action;
    }
    // Shown last, once the labels and actions belong to this ending.
    endPanel->SetActive(true);
}

}  // namespace game
