#include "game/interface/in_game_ui.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/node.h"
#include "game/board/board_manager.h"
#include "game/haptics/haptic_manager.h"
#include "game/haptics/local_haptic_manager.h"
#include "game/interface/continue_panel.h"
#include "game/interface/stuck_panel.h"
#include "game/level/level_manager.h"
#include "game/profile/play_data_sp.h"

namespace game {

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
        subscriptions_.push_back(level->boostersDeselected.Subscribe([this] { SetBoosters(); }));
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
        subscriptions_.push_back(board->bombed.Subscribe([this] { ShowCommentBomb(); }));
        subscriptions_.push_back(board->outOfMoves.Subscribe([this] { ShowContinuePanel(); }));
        subscriptions_.push_back(board->stuck.Subscribe([this] { ShowStuckPanel(); }));
    }
}

// Nothing of the last level's screen runs on: its rise, its win and its comments stop here.
void InGameUI::Init() {
    StopAllSequences();
    const LevelManager& level = *LevelManager::instance;
    const bool bonus = level.bonusLevel();
    commentGO->SetActive(false);
    boostersGO->SetActive(false);
    flipGaugeGO->SetActive(false);
    endPanel->SetActive(false);
    continuePanel->node().SetActive(false);
    stuckPanel->node().SetActive(false);
    yellowStarCounterGO->SetActive(false);
    topPanelRect->node().SetActive(false);
    levelTxt->text = bonus ? std::string("Bonus level") : "Level " + std::to_string(PlayDataSP::instance->data().level);
    exitButtonGO->SetActive(!bonus);
    bonusDotsTxt->node().SetActive(bonus);
    goalCounters.Show(level.traits().goalTokens ? level.goals : std::vector<Goal>{}, level.goalSubUnits,
                      level.nbByGoal);
    UpdateMovesCounter();
    if (bonus) {
        // The bonus top panel stands at once; its board takes taps from the start.
        topPanelRect->anchoredPosition = {0, kTopPanelFinalY};
        topPanelRect->node().SetActive(true);
        switch (level.traits().bonusScore) {
            case BonusScore::None: break;
            case BonusScore::PawnsReached: UpdateDots1Shot(0); break;
            case BonusScore::MovesPlayed: UpdateDotsSurvival(); break;
        }
        BoardManager::instance->EnableAction();
        return;
    }
    SetBoosters();
    UpdateFlipGauge(0, 0);
    StartSequence(AnimateLevelStart());
}

void InGameUI::ShowContinuePanel() { continuePanel->Show(); }

void InGameUI::ShowStuckPanel() { stuckPanel->Show(); }

void InGameUI::WinAnimation() { StartSequence(WaitAndAnimateWin()); }

void InGameUI::SetFinalPanel() {
    const std::int32_t stars = LevelManager::instance->newYellowStars;
    ShowEndPanel("Level complete", std::to_string(stars) + (stars == 1 ? " yellow star won" : " yellow stars won"),
                 {{"Home", [this] { nextRequested.Raise(ScreenIndex::Home); }},
                  {"Ranks", [this] { nextRequested.Raise(ScreenIndex::Ranks); }}});
}

void InGameUI::Bonus1ShotFinished() {
    HapticManager::instance->Success();
    BonusOver();
}

void InGameUI::BonusSurvivalStuck() {
    HapticManager::instance->Medium();
    BonusOver();
}

void InGameUI::BonusSurvivalWin() {
    HapticManager::instance->Success();
    BonusOver();
}

void InGameUI::BonusOver() {
    LevelManager::instance->EndGame();
    ShowEndPanel("Bonus level over", "", {{"Home", [this] { bonusExitRequested.Raise(); }}});
}

void InGameUI::HideEndPanel() { endPanel->SetActive(false); }

void InGameUI::ExitButton() {
    if (LevelManager::instance->gameRunning) exitRequested.Raise();
}

void InGameUI::ShowEndPanel(const std::string& text, const std::string& detail, const std::vector<Choice>& choices) {
    endPanelTxt->text = text;
    endPanelDetailTxt->text = detail;
    for (std::size_t i = 0; i < endPanelButtons.size(); ++i) {
        const bool used = i < choices.size();
        endPanelButtons[i]->node().SetActive(used);
        if (!used) continue;
        endPanelButtonTxt[i]->text = choices[i].label;
        endPanelButtons[i]->onClick = [action = choices[i].action] {
            LocalHapticManager::instance->ButtonPressed();
            action();
        };
    }
    endPanel->SetActive(true);
}

}  // namespace game
