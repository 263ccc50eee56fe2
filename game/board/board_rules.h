#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/shared/board_types.h"
#include "game/shared/level_types.h"

namespace game {

struct MoveThresholds {
    std::int32_t nbMinForExplosion = 0;
    std::int32_t nbMinFirstFlip = 0;
    std::int32_t nbMinNextFlip = 0;
};

// nbMinNextFlip >= 1 keeps a chain finite; nbMinFirstFlip >= nbMinForExplosion >= 1 makes a refusal possible only
// at generation 0, where undoing the tapped cell restores the board. Empty when they hold, else why not.
std::string ThresholdsProblem(const MoveThresholds& t);

enum class MoveOutcome { Refused, Accepted };

// How one column was refilled: for each new row from 0 (top), the old row whose pawn now stands there, or -1 for a
// new pawn; for a new pawn also its spawn height k (0 = the lowest new pawn of the column, one unit apart upward).
struct ColumnRefill {
    std::int32_t column = 0;
    std::vector<std::int32_t> sourceRow;
    std::vector<std::int32_t> spawnHeight;  // -1 for survivors
};

// The logical board and the current move's group: everything the move rules read and write. BoardManager derives
// from it, so these keep the names the rest of the game uses.
struct BoardRules {
    std::int32_t nbRows = 6;
    std::int32_t nbColumns = 6;
    std::int32_t nbPawnTypes = 2;
    MoveThresholds thresholds;
    std::vector<std::vector<PawnState>> boardState;
    // The group lists, written only by the searches (CheckNeighbours, Solve, FastSolve) and the refill's undo.
    std::vector<CellPos> bulkTiles;
    std::vector<std::int32_t> tileGeneration;
    std::vector<std::int32_t> tileRankInGeneration;
    bool lastFlipCancelled = false;
    CellPos hintTile;
    std::vector<std::int32_t> tutoPredefinedSpawn;  // PawnColor values, consumed during the tutorial
    std::int32_t spawnIndex = 0;
    std::int32_t deepestSearch = 0;  // the deepest nesting of CheckNeighbours since the group was last emptied

    void ResizeBoard(std::int32_t rows, std::int32_t columns, std::int32_t pawnTypes);  // boardState all (0,0)
    // Empties the three group lists, as every search does before it starts.
    void ClearGroup();
    void CheckNeighbours(std::int32_t row, std::int32_t column, PawnState state, std::int32_t generation,
                         std::int32_t rank);
    // Settles a tap on boardState at once (refused: board unchanged). Does NOT touch moves, UI or sequences.
    MoveOutcome Solve(CellPos touchPos);
    bool CheckIfCleanMove(std::int32_t colorType) const;
    void FastSolve(std::int32_t row, std::int32_t column);
    bool PossibleMove(engine::Random& random);  // draws a (row) then b (column)
    bool PossibleMoveFrom(std::int32_t startRow, std::int32_t startColumn);  // the same scan from a fixed start
    void SetRandomBoard(engine::Random& random);  // per cell: pair then face
    void SetWorkingRandomBoard(engine::Random& random);
    void LoadBoardConfigTuto();  // kTutoBoard5 into a 5 x 5 boardState of both pairs
    // State side of the refill: every column with a blasted cell (bulkTiles), left to right; random draws pair then
    // face for each new pawn, replaced by tutoPredefinedSpawn[spawnIndex++] while tutoRunning and values remain.
    std::vector<ColumnRefill> UpdateBoardState(engine::Random& random, bool tutoRunning);
    ColumnRefill UpdateColumnState(std::int32_t column, engine::Random& random, bool tutoRunning);
    // The survival refill: up to 100 attempts of UpdateBoardState, each undone (states and group restored) unless
    // PossibleMove finds a move; the 100th stays. Returns the refills of the attempt that stayed.
    std::vector<ColumnRefill> UpdateWorkingBoardState(engine::Random& random, bool tutoRunning);
    std::int32_t FinalColor() const;  // PawnColor of the group's shared state after Solve (cell bulkTiles[0])

private:
    // Per cell, the slot of bulkTiles that last held it. A slot counts only while bulkTiles still holds that cell
    // there, so emptying the lists needs no sweep of this array.
    std::vector<std::int32_t> tileSlot;
    std::int32_t nesting = 0;

    std::size_t CellCount() const { return static_cast<std::size_t>(nbRows) * static_cast<std::size_t>(nbColumns); }
    std::int32_t GroupSlot(std::int32_t row, std::int32_t column) const;
    void Search(std::int32_t row, std::int32_t column, PawnState state, std::int32_t generation, std::int32_t rank);
    void FlipGroup();
};

inline constexpr std::int32_t kTutoBoard5[5][5] = {
    {2, 2, 1, 1, 2}, {0, 1, 3, 0, 2}, {0, 3, 0, 2, 3}, {1, 3, 2, 3, 2}, {0, 1, 0, 3, 2}};

// For each PawnColor, the indices of the level goals that a blasted pawn of that colour counts for, in goal order.
std::array<std::vector<std::int32_t>, 4> CounterGoalIndices(const std::vector<Goal>& goals);

}  // namespace game
