#include "game/interface/in_game_ui.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/node.h"
#include "game/board/board_manager.h"
#include "game/haptics/haptic_manager.h"
#include "game/interface/continue_panel.h"
#include "game/interface/final_panel.h"
#include "game/interface/settings_in_game_panel.h"
#include "game/interface/stuck_panel.h"
#include "game/level/level_manager.h"
#include "game/profile/play_data_sp.h"
#include "game/rules/info_panel_levels.h"
#include "game/shared/level_title.h"
#include "game/shared/shown_text.h"

namespace game {
namespace {

// A bonus level's end: the pause before its reward, longer with the particles of the top step; a stuck board
// shows its mark that long first, pulsing once it has been seen.
constexpr float kBonusEndWait = 1;
constexpr float kBonusTopWait = 1.5f;
constexpr float kBonusStuckWait = 1;
constexpr float kBonusStuckPulseWait = 0.17f;

}  // namespace

void InGameUI::Awake() {
    // An instance that fails to register must not listen, or each event would be handled twice.
    if (!RegisterInstance()) return;
    Listen();
}

// The layers below are built first, so they are there to listen to.
void InGameUI::Listen() {
    if (LevelManager* level = LevelManager::instance) {
        subscriptions_.push_back(level->movesChanged.Subscribe([this] {
            UpdateMovesCounter();
            // The survival dots are worked out from the moves left, so they follow the same event
            // as the counter.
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
        // Unlike the blast comments, this one does not depend on the level's traits.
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
    for (engine::Node* instruction : boostersInstruction) instruction->SetActive(false);
    flipGaugeGO->SetActive(false);
    finalPanel->node().SetActive(false);
    stuckGO->SetActive(false);
    winSkipCatcher->SetActive(false);
    continuePanel->node().SetActive(false);
    stuckPanel->node().SetActive(false);
    yellowStarCounterGO->SetActive(false);
    topPanelRect->node().SetActive(false);
    SetText(*levelTxt,
            // TRANSLATORS: a bonus level's name in the box over its board, where others show "Level 12"; about 12
            // characters.
            bonus ? Message(TrIn("level title", "Bonus level")) : LevelTitle(PlayDataSP::instance->data().level));
    settingsPanel->node().SetActive(false);
    // The header and dots of a one-move level come first, a survival level's second.
    const std::size_t bonusKind = level.traits().bonusScore == BonusScore::PawnsReached ? 0 : 1;
    for (std::size_t kind = 0; kind < bonusTopPanelContent.size(); ++kind) {
        bonusTopPanelContent[kind]->SetActive(bonus && kind == bonusKind);
        bonusDots[kind]->SetActive(false);
    }
    bonus1ShotRewardBumped = {};
    bonusSurvivalRewardBumped = {};
    goalCounters.Show(level.traits().goalTokens ? level.goals : std::vector<Goal>{}, level.goalSubUnits,
                      level.nbByGoal);
    UpdateMovesCounter();
    if (bonus) {
        StartSequence(AnimateBonusLevelStart(bonusKind));
        return;
    }
    SetBoosters();
    UpdateFlipGauge(0, 0);
    if (!HasInfoPanel(PlayDataSP::instance->data().level)) StartSequence(AnimateLevelStart());
}

void InGameUI::ShowContinuePanel() { continuePanel->Show(); }

void InGameUI::ShowStuckPanel() { stuckPanel->Show(); }

void InGameUI::WinAnimation() {
    winCelebrated_ = false;
    winSkipCatcher->SetActive(true);
    winSequence_ = StartSequence(WaitAndAnimateWin());
}

// The level is over: its controls go, so none shows cut by the panel's frame.
void InGameUI::ShowFinalPanel() {
    boostersGO->SetActive(false);
    flipGaugeGO->SetActive(false);
    finalPanel->Show();
}

void InGameUI::Bonus1ShotFinished() {
    const bool allSteps = LevelManager::instance->BonusStepsReached() == static_cast<int>(kBonusSteps);
    StartSequence(AnimateBonusEnd(allSteps, allSteps ? kBonusTopWait : kBonusEndWait));
}

void InGameUI::BonusSurvivalWin() {
    StartSequence(AnimateBonusEnd(true, kBonusTopWait));
}

void InGameUI::BonusSurvivalStuck() { StartSequence(AnimateBonusStuck()); }

engine::Sequence InGameUI::AnimateBonusEnd(bool particles, float wait) {
    // The celebration, felt as well as seen, only for a level played to its top.
    if (particles) BurstWinParticles();
    co_await engine::Wait(wait);
    BonusReward();
}

engine::Sequence InGameUI::AnimateBonusStuck() {
    stuckGO->SetActive(true);
    co_await engine::Wait(kBonusStuckPulseWait);
    HapticManager::instance->Medium();
    // The pulse falls inside the wait and does not lengthen it: 0.17 and then 0.83 seconds make up
    // the full second.
    co_await engine::Wait(kBonusStuckWait - kBonusStuckPulseWait);
    BonusReward();
}

// The level ends as the reward is shown: nothing on the board moves under the reward panel. The level's own score
// decides the pay; the marks only showed it.
void InGameUI::BonusReward() {
    LevelManager& level = *LevelManager::instance;
    level.EndGame();
    bonusRewardEarned.Raise(game::BonusReward(level.BonusStepsReached()));
}

}  // namespace game
