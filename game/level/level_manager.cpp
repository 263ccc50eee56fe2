/*
 * Keeps the state of one level and changes it step by step, raising an event after the changes
 * that others react to. Init loads the level that the profile points at, and StartGame or
 * StartBonusGame then sets up a run on top of it. During play, CollectToken lowers the goal counts
 * and ends in a win check that passes only while the game runs. ExitGame loads again, so the state
 * describes the next level before `ended` is raised.
 */
#include "game/level/level_manager.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/platform/platform_services.h"
#include "game/profile/play_data_sp.h"
#include "game/rules/bonus_reward.h"
#include "game/rules/prices.h"
#include "game/shared/saturating.h"

namespace game {

void LevelManager::Awake() { RegisterInstance(); }

void LevelManager::Init() {
    ResetBin();
    LoadLevelData();
}

void LevelManager::ResetBin() {
    if (inGameBin) {
        // Off at once: an item landing later in this frame would still count for the level just left.
        inGameBin->SetActive(false);
        inGameBin->Destroy();
    }
    inGameBin = &scene().root().CreateChild("InGameBin");
}

void LevelManager::LoadLevelData() {
    // The goals, counts and moves are copied out of `data` because play counts `nbByGoal` and
    // `nbMoves` down, while `data` keeps the loaded values.
    const auto& assets = scene().GetSystem<engine::PlatformServices>().assets;
    // A record that does not load leaves a level with nothing to win: the flow refuses to start it.
    auto loaded = game::LoadLevelData(assets, PlayDataSP::instance->data().level);
    data = loaded ? std::move(*loaded.value) : LevelData{};
    dataProblem = std::move(loaded.error);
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
    redStarReward = {};
    largestBlast = 0;
    initialRedStars = profile.data().redStars;
    boosterActivated = kNoBooster;
    // The first level is the lesson: it sets up its board itself.
    tutoRunning = kind == LevelKind::FirstLevel;
    started.Raise();
}

void LevelManager::StartBonusGame() {
    const PlayerData& profile = PlayDataSP::instance->data();
    // The kind comes first because traits() looks it up, and the moves below are taken from those
    // traits. They replace the loaded level's count until ExitGame loads it again.
    kind = KindOfLevel(true, profile.level, profile.bonusLevel);
    tutoRunning = false;
    gameRunning = true;
    boosterActivated = kNoBooster;
    nbMoves = traits().bonusMoves;
    largestBlast = 0;
    bonusSettled_ = false;
    started.Raise();
}

void LevelManager::ExitGame() {
    ResetBin();
    LoadLevelData();
    ended.Raise();
}

void LevelManager::SpendMove() {
    --nbMoves;
    movesChanged.Raise();
}

void LevelManager::ScoreMove(std::int32_t nbPawns) { largestBlast = std::max(largestBlast, nbPawns); }

std::int32_t LevelManager::BonusLevelScore() const {
    switch (traits().bonusScore) {
        case BonusScore::PawnsReached: return largestBlast;
        // With 20 bonus moves and 13 left, the score is 7.
        case BonusScore::MovesPlayed: return traits().bonusMoves - nbMoves;
        case BonusScore::None: break;
    }
    return 0;
}

// The game:: prefix is needed: inside the class, the plain name would find this method and not the
// free function.
int LevelManager::BonusStepsReached() const { return game::BonusStepsReached(traits().bonusScore, BonusLevelScore()); }

void LevelManager::CollectToken(int goalIndex, int increment) {
    // A goal already met raises no event. An increment may overshoot, as when 2 left less 3 gives
    // -1, which GoalRemaining also takes as met.
    if (nbByGoal[goalIndex] > 0) {
        nbByGoal[goalIndex] -= increment;
        goalCollected.Raise(goalIndex);
    }
    CheckWin();
}

bool LevelManager::LeavingCostsLife() const { return !bonusLevel() && !PlayDataSP::instance->data().infiniteLifeOn; }

bool LevelManager::GoalRemaining() const {
    for (std::int32_t left : nbByGoal) {
        if (left > 0) return true;
    }
    return false;
}

void LevelManager::AddYellowStars(int increment) { newYellowStars = SaturatingAdd(newYellowStars, increment); }

void LevelManager::SelectBooster(BoosterIndex booster) { boosterActivated = static_cast<std::int32_t>(booster); }

void LevelManager::DeselectBoosters() {
    boosterActivated = kNoBooster;
    boostersDeselected.Raise();
}

void LevelManager::ContinueCoins() {
    // The count is set, not added to, so moves still left would be lost.
    nbMoves = kContinueMoves;
    movesChanged.Raise();
    continued.Raise();
}

void LevelManager::EndGame() { gameRunning = false; }

void LevelManager::ResumeGame() { gameRunning = true; }

void LevelManager::LeaveTutorial() { tutoRunning = false; }

void LevelManager::OneShotLevelFinished() { bonusFinished.Raise(BonusEnd::OneMovePlayed); }

void LevelManager::SurvivalLevelFinished() {
    // Moves left over mean that the board got stuck; a count of exactly zero means that the player
    // outlasted it.
    bonusFinished.Raise(nbMoves != 0 ? BonusEnd::SurvivalStuck : BonusEnd::SurvivalWon);
}

void LevelManager::CheckWin() {
    if (gameRunning && !GoalRemaining()) Win();
}

void LevelManager::Win() {
    // Cleared first, so tokens landing after the win cannot win again. The reward is set before
    // the event so that listeners can read it.
    gameRunning = false;
    redStarReward = LevelRedStarReward(difficulty, firstTry);
    won.Raise();
}

}  // namespace game
