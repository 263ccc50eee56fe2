#include "game/level/level_manager.h"

#include "engine/core/scene.h"
#include "engine/platform/platform_services.h"
#include "game/profile/play_data_sp.h"
#include "game/rules/prices.h"

namespace game {

void LevelManager::Awake() { RegisterInstance(); }

void LevelManager::Init() { LoadLevelData(); }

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
    PlayDataSP& profile = *PlayDataSP::instance;
    firstTry = profile.TakeFirstTry();
    kind = KindOfLevel(false, profile.data().level, profile.data().bonusLevel);
    gameRunning = true;
    newYellowStars = 0;
    redStarReward = 1;
    // The first level is played as an ordinary level on its fixed layout: no script guides it yet.
    tutoRunning = false;
    started.Raise();
}

void LevelManager::StartBonusGame() {
    const PlayerData& profile = PlayDataSP::instance->data();
    kind = KindOfLevel(true, profile.level, profile.bonusLevel);
    tutoRunning = false;
    gameRunning = true;
    nbMoves = traits().bonusMoves;
    started.Raise();
}

void LevelManager::ExitGame() {
    LoadLevelData();
    ended.Raise();
}

// A tutorial move is free.
void LevelManager::SpendMove() {
    if (tutoRunning) return;
    --nbMoves;
    movesChanged.Raise();
}

void LevelManager::CollectToken(int goalIndex, int increment) {
    if (nbByGoal[goalIndex] > 0) {
        nbByGoal[goalIndex] -= increment;
        goalCollected.Raise(goalIndex);
    }
    CheckWin();
}

bool LevelManager::GoalRemaining() const {
    for (std::int32_t left : nbByGoal) {
        if (left > 0) return true;
    }
    return false;
}

void LevelManager::AddYellowStars(int increment) { newYellowStars += increment; }

void LevelManager::ContinueCoins() {
    nbMoves = kContinueMoves;
    movesChanged.Raise();
    continued.Raise();
}

void LevelManager::EndGame() { gameRunning = false; }

void LevelManager::ResumeGame() { gameRunning = true; }

void LevelManager::TutoEnd() {
    tutoRunning = false;
    tutorialEnded.Raise();
}

void LevelManager::OneShotLevelFinished() { bonusFinished.Raise(BonusEnd::OneMovePlayed); }

void LevelManager::SurvivalLevelFinished() {
    bonusFinished.Raise(nbMoves != 0 ? BonusEnd::SurvivalStuck : BonusEnd::SurvivalWon);
}

void LevelManager::CheckWin() {
    if (gameRunning && !GoalRemaining()) Win();
}

void LevelManager::Win() {
    gameRunning = false;
    won.Raise();
}

}  // namespace game
