#include "game/interface/in_game_ui.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/node.h"
#include "game/board/board_manager.h"
#include "game/interface/message_manager.h"
#include "game/level/level_manager.h"
#include "game/profile/play_data_sp.h"
#include "game/rules/prices.h"

namespace game {
namespace {

constexpr float kNotEnoughCoinsHeight = 0;
constexpr std::array<std::pair<BoosterIndex, const char*>, 3> kBoosterNames = {
    {{BoosterIndex::Flip, "Flip"}, {BoosterIndex::Bomb, "Bomb"}, {BoosterIndex::Reverse, "Reverse"}}};

}  // namespace

void InGameUI::Awake() {
    if (!RegisterInstance()) return;
    Listen();
}

// The layers below are built first, so they are there to listen to.
void InGameUI::Listen() {
    if (LevelManager* level = LevelManager::instance) {
        subscriptions_.push_back(level->movesChanged.Subscribe([this] {
            UpdateMovesCounter();
            if (LevelManager::instance->traits().bonusScore == BonusScore::MovesPlayed) UpdateDotsSurvival();
        }));
        subscriptions_.push_back(level->goalCollected.Subscribe([this](int goal) { UpdateGoalCounter(goal); }));
        subscriptions_.push_back(level->won.Subscribe([this] { WinAnimation(); }));
        subscriptions_.push_back(level->bonusFinished.Subscribe([this](BonusEnd end) {
            switch (end) {
                case BonusEnd::OneMovePlayed: Bonus1ShotFinished(); break;
                case BonusEnd::SurvivalStuck: BonusSurvivalStuck(); break;
                case BonusEnd::SurvivalWon: BonusSurvivalWin(); break;
            }
        }));
    }
    if (BoardManager* board = BoardManager::instance) {
        subscriptions_.push_back(board->flipGaugeChanged.Subscribe(
            [this](int generation, int nbInGeneration) { UpdateFlipGauge(generation, nbInGeneration); }));
        subscriptions_.push_back(board->pawnsReached.Subscribe([this](int nbPawns) {
            if (LevelManager::instance->traits().bonusScore == BonusScore::PawnsReached) UpdateDots1Shot(nbPawns);
        }));
        subscriptions_.push_back(board->chainFlipped.Subscribe([this] {
            const LevelManager& level = *LevelManager::instance;
            if (level.traits().yellowStars && !level.tutoRunning) SpawnYellowStar();
        }));
        subscriptions_.push_back(board->blasted.Subscribe([this](int nbPawns, int, bool clean) {
            if (LevelManager::instance->traits().comments) ShowComment(clean, nbPawns);
        }));
        subscriptions_.push_back(board->outOfMoves.Subscribe([this] { ShowContinuePanel(); }));
        subscriptions_.push_back(board->stuck.Subscribe([this] { ShowStuckPanel(); }));
    }
}

void InGameUI::Init() {
    const LevelManager& level = *LevelManager::instance;
    const bool bonus = level.bonusLevel();
    endPanel->SetActive(false);
    commentGO->SetActive(false);
    levelTxt->text = bonus ? std::string("Bonus level") : "Level " + std::to_string(PlayDataSP::instance->data().level);
    exitButtonGO->SetActive(!bonus);
    SetGoalCounters();
    SetBoosters();
    UpdateMovesCounter();
    UpdateFlipGauge(0, 0);
    flipGaugeGO->SetActive(PlayDataSP::instance->data().flipIndicatorOn);
    UpdateYellowStarCounter();
    yellowStarCounterTxt->node().SetActive(!bonus);
    bonusDotsTxt->node().SetActive(bonus);
    switch (level.traits().bonusScore) {
        case BonusScore::None: break;
        case BonusScore::PawnsReached: UpdateDots1Shot(0); break;
        case BonusScore::MovesPlayed: UpdateDotsSurvival(); break;
    }
    // Stands in for the top panel's rise, at whose end the board takes taps.
    BoardManager::instance->EnableAction();
}

void InGameUI::UpdateMovesCounter() { movesTxt->text = "Moves " + std::to_string(LevelManager::instance->nbMoves); }

void InGameUI::SetBoosters() {
    const std::vector<std::int32_t>& boosters = *PlayDataSP::instance->data().boosters;
    const std::vector<bool>& boostersLocked = *PlayDataSP::instance->data().boostersLocked;
    std::string text;
    for (const auto& [booster, name] : kBoosterNames) {
        const auto i = static_cast<std::size_t>(booster);
        if (i >= boosters.size()) continue;
        if (!text.empty()) text += "   ";
        const bool locked = i < boostersLocked.size() && boostersLocked[i];
        text += std::string(name) + " " + (locked ? std::string("locked") : std::to_string(boosters[i]));
    }
    boostersTxt->text = text;
}

void InGameUI::ShowContinuePanel() {
    ShowEndPanel("Out of moves",
                 {{"3 more moves", [this] { ContinueButton(); }}, {"Exit", [this] { exitRequested.Raise(); }}});
}

void InGameUI::ShowStuckPanel() {
    LevelManager::instance->EndGame();
    ShowEndPanel("No more moves",
                 {{"Let me check", [this] { LetMeCheckButton(); }}, {"Exit", [this] { exitRequested.Raise(); }}});
}

void InGameUI::WinAnimation() {
    ShowEndPanel("Level complete", {{"Home", [this] { nextRequested.Raise(ScreenIndex::Home); }},
                                    {"Ranks", [this] { nextRequested.Raise(ScreenIndex::Ranks); }}});
}

void InGameUI::Bonus1ShotFinished() { BonusOver(); }
void InGameUI::BonusSurvivalStuck() { BonusOver(); }
void InGameUI::BonusSurvivalWin() { BonusOver(); }

void InGameUI::BonusOver() {
    LevelManager::instance->EndGame();
    ShowEndPanel("Bonus level over", {{"Home", [this] { bonusExitRequested.Raise(); }}});
}

void InGameUI::ContinueButton() {
    if (PlayDataSP::instance->data().coins < kContinuePrice) {
        MessageManager::instance->ShowMessage("Not enough coins!", kNotEnoughCoinsHeight);
        return;
    }
    HideEndPanel();
    continueRequested.Raise();
}

void InGameUI::HideEndPanel() { endPanel->SetActive(false); }

// The player may look for a booster move; a plain tap is refused and the next check brings the panel back.
void InGameUI::LetMeCheckButton() {
    HideEndPanel();
    LevelManager::instance->ResumeGame();
    BoardManager::instance->ForceActionEnabled();
}

void InGameUI::ExitButton() {
    if (LevelManager::instance->gameRunning) exitRequested.Raise();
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
