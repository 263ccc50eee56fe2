#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/single_instance.h"
#include "game/level/level_data.h"
#include "game/shared/level_types.h"

namespace game {

// The level being played or about to be played: its goals and what is left of them, its moves, its kind,
// and the small rewards it accumulates. Between levels it already describes the next one.
class LevelManager : public engine::SingleInstance<LevelManager> {
public:
    static constexpr std::int32_t kSurvivalBonusMoves = 10;

    engine::Node* binParent = nullptr;  // set in the scene: where the level's container node goes

    LevelData data;
    std::vector<Goal> goals;
    std::vector<std::int32_t> goalSubUnits;
    std::vector<std::int32_t> nbByGoal;
    DifficultyLevel difficulty = DifficultyLevel::Normal;
    std::int32_t boosterActivated = -1;
    engine::Node* inGameBin = nullptr;
    bool tutoRunning = false;
    std::int32_t nbMoves = 0;
    bool gameRunning = false;
    std::int32_t newYellowStars = 0;
    bool firstTry = false;
    std::int32_t redStarReward = 1;
    bool bonusLevel = false;
    std::int32_t bonusLevelType = 0;
    std::int32_t initialRedStars = 0;

    void Awake() override;

    void Init();
    void StartGame();
    void StartBonusGame();
    void ExitGame();
    void CollectToken(int goalIndex, int increment);
    bool GoalRemaining() const;
    void ContinueCoins();
    void DeselectBoosters();
    void TutoEnd();
    void OneShotLevelFinished();
    void SurvivalLevelFinished();

private:
    void ResetBin();
    void LoadLevelData();
    void CheckWin();
    void Win();
};

}  // namespace game
