#include "game/level/level_manager.h"

#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/platform/platform_services.h"
#include "game/board/board_manager.h"
#include "game/level/in_game_ui.h"
#include "game/profile/play_data_sp.h"

namespace game {
namespace {

constexpr std::int32_t kOneMoveBonusMoves = 1;
constexpr std::int32_t kContinueMoves = 3;

}  // namespace

void LevelManager::Awake() { RegisterInstance(); }

void LevelManager::Init() {
    ResetBin();
    LoadLevelData();
}

void LevelManager::ResetBin() {
    if (inGameBin) inGameBin->Destroy();
    inGameBin = &(binParent ? *binParent : scene().root()).CreateChild("InGameBin");
}

void LevelManager::LoadLevelData() {
    const auto& assets = scene().GetSystem<engine::PlatformServices>().assets;
    // Every record ships with the game and a test loads them all, so a missing one leaves an empty level.
    auto loaded = game::LoadLevelData(assets, PlayDataSP::instance->data().level);
    data = loaded ? std::move(*loaded.value) : LevelData{};
    goals = data.goals;
    goalSubUnits = data.goalSubUnits;
    nbByGoal = data.nbByGoal;
    difficulty = data.difficulty;
    nbMoves = data.nbMoves;
}

void LevelManager::StartGame() {
    firstTry = PlayDataSP::instance->TakeFirstTry();
    bonusLevel = false;
    gameRunning = true;
    newYellowStars = 0;
    redStarReward = 1;
    boosterActivated = -1;
    initialRedStars = PlayDataSP::instance->data().redStars;
    // The first level is played as an ordinary level on its fixed layout: no script guides it yet.
    tutoRunning = false;
    BoardManager::instance->Init();
}

void LevelManager::StartBonusGame() {
    tutoRunning = false;
    gameRunning = true;
    boosterActivated = -1;
    bonusLevel = true;
    if (PlayDataSP::instance->data().bonusLevel % 2 == 1) {
        bonusLevelType = 0;
        nbMoves = kOneMoveBonusMoves;
    } else {
        bonusLevelType = 1;
        nbMoves = kSurvivalBonusMoves;
    }
    BoardManager::instance->Init();
}

void LevelManager::ExitGame() {
    ResetBin();
    LoadLevelData();
    BoardManager::instance->StopAllSequences();
    BoardManager::instance->ClearBoard();
}

void LevelManager::CollectToken(int goalIndex, int increment) {
    if (nbByGoal[goalIndex] > 0) {
        nbByGoal[goalIndex] -= increment;
        InGameUI::instance->UpdateGoalCounter(goalIndex);
    }
    CheckWin();
}

bool LevelManager::GoalRemaining() const {
    for (std::int32_t left : nbByGoal) {
        if (left > 0) return true;
    }
    return false;
}

void LevelManager::ContinueCoins() {
    nbMoves = kContinueMoves;
    InGameUI::instance->UpdateMovesCounter();
    BoardManager::instance->EnableAction();
}

void LevelManager::DeselectBoosters() {
    boosterActivated = -1;
    InGameUI::instance->SetBoosters();
}

void LevelManager::TutoEnd() {
    tutoRunning = false;
    BoardManager::instance->ClearBoard();
    BoardManager::instance->Init();
}

void LevelManager::OneShotLevelFinished() { InGameUI::instance->Bonus1ShotFinished(); }

void LevelManager::SurvivalLevelFinished() {
    if (nbMoves != 0) {
        InGameUI::instance->BonusSurvivalStuck();
    } else {
        InGameUI::instance->BonusSurvivalWin();
    }
}

void LevelManager::CheckWin() {
    if (gameRunning && !GoalRemaining()) Win();
}

void LevelManager::Win() {
    gameRunning = false;
    InGameUI::instance->WinAnimation();
}

}  // namespace game
