#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/node.h"
#include "engine/core/single_instance.h"
#include "game/rules/level_data.h"
#include "game/rules/level_kind.h"
#include "game/rules/red_star_reward.h"
#include "game/shared/level_types.h"
#include "game/shared/phrase.h"

namespace game {

inline constexpr Phrase kUnplayableLevelMessage = Tr("This level cannot be loaded!");
inline constexpr std::int32_t kNoBooster = -1;

// How a bonus level came to its end.
enum class BonusEnd { OneMovePlayed, SurvivalStuck, SurvivalWon };

// The level being played or about to be played: its goals and what is left of them, its moves, its kind,
// and the small rewards it accumulates. Between levels it already describes the next one. It changes only
// through its operations, and tells the layers above through its events.
class LevelManager : public engine::SingleInstance<LevelManager> {
public:
    LevelKindTable levelKinds{};

    LevelData data;
    std::string dataProblem;  // why the record of the profile's level did not load (file and reason); empty when it did
    std::vector<Goal> goals;
    std::vector<std::int32_t> goalSubUnits;
    std::vector<std::int32_t> nbByGoal;
    DifficultyLevel difficulty = DifficultyLevel::Normal;
    LevelKind kind = LevelKind::Standard;
    bool tutoRunning = false;
    std::int32_t nbMoves = 0;
    bool gameRunning = false;
    std::int32_t newYellowStars = 0;
    bool firstTry = false;
    RedStarReward redStarReward;  // decided at the win
    std::int32_t largestBlast = 0;  // the most stones one move of this level blasted
    std::int32_t initialRedStars = 0;  // the profile's red stars as the level started
    // The booster the next tap on the board applies: a BoosterIndex value, or kNoBooster.
    std::int32_t boosterActivated = kNoBooster;
    // The level's container: flying items are made under it and go with it when the level is left.
    engine::Node* inGameBin = nullptr;

    engine::Event<> started;              // a level began: the board is set up for it
    engine::Event<> ended;                // the level is left: its board goes
    engine::Event<> movesChanged;         // a move spent or moves bought
    engine::Event<> continued;            // bought moves: input opens again
    engine::Event<int> goalCollected;     // a goal's count went down
    engine::Event<> won;                  // the last goal was met while the game ran
    engine::Event<BonusEnd> bonusFinished;
    engine::Event<> boostersDeselected;   // no booster is selected any more

    void Awake() override;

    const LevelKindTraits& traits() const { return levelKinds[static_cast<std::size_t>(kind)]; }
    bool bonusLevel() const { return traits().bonus; }
    // What a bonus level is paid by: its largest blast or the moves it played, as its kind counts.
    std::int32_t BonusLevelScore() const;
    int BonusStepsReached() const;

    // The bonus level has been paid and its play counted for the missions: leaving it now adds nothing more.
    bool bonusSettled() const { return bonusSettled_; }
    void SettleBonusLevel() { bonusSettled_ = true; }

    // Leaving the level now loses the life it took: a bonus level took none, and infinite lives give it back.
    bool LeavingCostsLife() const;

    void Init();
    void StartGame();
    void StartBonusGame();
    void ExitGame();
    void SpendMove();
    // An accepted move of `nbPawns`, as the rules decided it.
    void ScoreMove(std::int32_t nbPawns);
    void CollectToken(int goalIndex, int increment);
    bool GoalRemaining() const;
    void AddYellowStars(int increment);
    void SelectBooster(BoosterIndex booster);
    void DeselectBoosters();
    void ContinueCoins();
    // The player may not act: a panel stands over the board.
    void EndGame();
    void ResumeGame();
    // The lesson is over: the level goes on as a normal one, on the board it has.
    void LeaveTutorial();
    void OneShotLevelFinished();
    void SurvivalLevelFinished();

private:
    bool bonusSettled_ = false;

    void ResetBin();
    void LoadLevelData();
    void CheckWin();
    void Win();
};

}  // namespace game
