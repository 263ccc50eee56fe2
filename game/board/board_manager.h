#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/layers.h"
#include "engine/core/scene.h"
#include "engine/core/single_instance.h"
#include "game/board/color_scheme.h"
#include "game/board/move_timings.h"
#include "game/rules/board_rules.h"
#include "game/shared/development_keys.h"
#include "game/rules/level_data.h"
#include "game/shared/board_types.h"

namespace game {

class TokenMover;

struct LevelKindTraits;

// Owns the playing grid: the logical board (its rules live in BoardRules), the pawn nodes standing for it, the
// goal tokens, the input gate, and the timed sequences that show each move. It plays the level the level state
// holds, and tells the interface what happens on the board through its events.
class BoardManager : public engine::SingleInstance<BoardManager> {
public:
    static constexpr std::size_t kTokensPerCell = 3;  // at most three goals accept one colour
    // Tokens fly in front of the pawns, so a blast's spray is never hidden by the stones.
    static constexpr float kTokenZ = -0.5f;

    engine::Template pawnTemplate;
    engine::Template touchTileTemplate;
    engine::Template haloTemplate;
    engine::Template explosionTemplate;
    engine::Template bombTemplate;
    engine::Template tokenTemplate;
    engine::Template groupTokenTemplate;
    ColorScheme colorScheme;
    engine::Node* bottomBlockerTrans = nullptr;
    float spawnYOffset = 0;
    MoveTimings timings;
    // Where the goal tokens fly: the interface's goal counters, in goal order.
    std::array<engine::Node*, kGoalCounterSlots> goalCounterTrans{};
    bool developmentKeys = false;
    DevelopmentKeyMap keys{};

    float globalYOffset = 0;  // written by the screen adaptation before any board is built

    BoardRules rules;  // the logical board; everything below shows it
    CellPos hintTile;

    engine::Vec3 origin;
    std::vector<std::vector<engine::Node*>> pawnsTrans;
    std::vector<std::vector<engine::Node*>> halosGO;
    engine::Node* hintGlowGO = nullptr;  // the halo that marks the hint with less motion, while it shows
    std::vector<std::vector<engine::Node*>> explosionsPS;
    std::vector<std::vector<engine::Node*>> bombPS;
    std::vector<std::vector<std::array<TokenMover*, kTokensPerCell>>> tokens;
    std::array<TokenMover*, kTokensPerCell> tokensGroup{};
    engine::Node* boardTrans = nullptr;
    std::array<engine::Vec3, 2> baseRotations;
    std::vector<std::array<engine::MaterialRef, 2>> pawnMatByType;
    std::array<engine::Color, 4> haloColors;
    std::array<engine::Color, 4> explosionPSColors;
    engine::LayerMask touchTileLayer = 0;
    bool actionEnabled = false;
    // By PawnColor: the goal counters a blasted pawn of that colour flies to, and the goal index of each.
    std::array<std::vector<engine::Node*>, 4> counterTargets;
    std::array<std::vector<std::int32_t>, 4> counterGoalIndex;
    float flipWFS = 0;
    engine::SequenceHandle hintCor;
    std::vector<engine::Node*> newlyAssignedPawnTrans;

    engine::Event<int, int> flipGaugeChanged;  // generation, pawns lit in it so far
    engine::Event<int> pawnsReached;           // pawns the move has lit so far
    engine::Event<> chainFlipped;              // the whole group turned over once more
    engine::Event<int, int, bool> blasted;     // group size, its PawnColor, clean
    engine::Event<> outOfMoves;                // a move ended with none left
    engine::Event<> stuck;                     // no move is possible
    engine::Event<> bombed;                    // the bomb booster blasted its group
    engine::Event<> tutoMoveAccepted;          // the lesson's prescribed move was accepted: it costs no move

    // The one cell that takes a tap while the lesson runs; the lesson sets it for each prescribed move.
    CellPos forcedMoveTile;

    void Awake() override;
    void Update(float dt) override;

    void Init();
    void ClearBoard();
    void EnableAction();
    void ForceActionEnabled() { actionEnabled = true; }
    bool isActionEnabled() const { return actionEnabled; }

    // Whether a tap on a cell would be taken now: the board waits for one, in a running level with moves left.
    bool TakesTaps() const;
    // Every tap on a cell comes in here, a touch's as the keys': while the lesson runs only its prescribed cell
    // takes one. True when the board took it.
    bool TakeTap(CellPos cell);
    // A tap with no booster: settles the move at once, then shows it or its refusal.
    void Solve(CellPos touchPos);
    engine::Sequence WaitAndEnableAction(float delay);
    engine::Sequence WaitAndEnableActionDoubleFlip(float delay);

    // The boosters: applied by the next tap while one is selected, none of them spends a move.
    void BoosterFlip(CellPos touchPos);
    void BoosterBomb(CellPos touchPos);
    void BoosterReverse();
    // Every pawn sways while a booster waits for its target.
    void BoosterSelectionModeOn();
    void BoosterSelectionModeOff();

    void UpdateBoard(const MoveResult& move);
    void UpdateBoardSurvival(const MoveResult& move);
    void UpdateWorkingBoard(const MoveResult& move);
    engine::Node* GetFreePawnTransInColumn(int column);

    bool PossibleMove();
    void ShowHint();
    void HideHint();
    void HintStatusChange();

    // Development: rebuild the pawns from a layout, leaving the level as it is.
    void ReloadBoardConfig(const std::vector<std::vector<PawnState>>& config);
    void NewBoardConfigFromGenerator();

private:
    std::vector<engine::Subscription> subscriptions_;

    void SetConstants();
    void MarkHint();
    const LevelKindTraits& Traits() const;
    void SetGeneralProperties();
    void GenerateBoard();
    void InitBoard();
    void LoadBoardConfig1Shot();
    void GenerateObjects();
    void GetCounterTargets();
    void RebuildPawns(const std::function<void()>& fill);
    void SetPawnLook(engine::Node& pawn, PawnState state);
    void SetPawnsKinematic(bool kinematic);
    void ShowRefills(const std::vector<ColumnRefill>& refills);
    engine::Vec3 CellCenter(int row, int column) const;
    engine::Node& PawnAt(CellPos cell) const;
    engine::Sequence AnimateSolution(CellPos touchPos, MoveResult move);
    void Blast(const MoveResult& move);
    void LightCell(CellPos cell, int color);
    void BlastCell(CellPos cell);
    void StopShakingEverywhere();
    void EndBoosterUse(BoosterIndex booster);
    engine::Sequence AnimateSolutionBomb(CellPos touchPos, MoveGroup group);
    void Tap(CellPos cell);
    void SendTokens(const MoveResult& move);
    engine::Sequence WaitAndShowHint();
    void EnableActionOrOfferContinue();
};

}  // namespace game
