#pragma once

#include <array>
#include <cstdint>
#include <optional>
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

// A group as a search found it: three lists of one length, in order of discovery (entry 0 is where it started).
struct MoveGroup {
    std::vector<CellPos> bulkTiles;
    std::vector<std::int32_t> tileGeneration;
    std::vector<std::int32_t> tileRankInGeneration;

    std::int32_t Size() const { return static_cast<std::int32_t>(bulkTiles.size()); }
    friend bool operator==(const MoveGroup&, const MoveGroup&) = default;
};

// What a tap decided, settled on the board at once; the show animates this value and nothing else.
struct MoveResult {
    bool accepted = false;
    MoveGroup group;                 // when refused, the group that was too small
    bool lastFlipCancelled = false;  // the last whole-group flip found nothing new and was undone
    std::int32_t finalColor = 0;     // PawnColor the tapped cell shows after the move

    std::int32_t NbGenerations() const { return group.tileGeneration.empty() ? 0 : group.tileGeneration.back() + 1; }
};

// What a tap would blast: whether it is accepted, the colour and size of the blast, and which labelled groups
// (bit i: group i of BoardRules::LabelGroups) it takes besides the tapped cell.
struct MoveReach {
    bool accepted = false;
    std::int32_t finalColor = 0;
    std::int32_t size = 0;
    CellPos tapped;
    std::uint64_t groups = 0;
};
inline constexpr std::int32_t kMaxLabelledCells = 64;

// How one column was refilled: for each new row from 0 (top), the old row whose pawn now stands there, or -1 for a
// new pawn; for a new pawn also its spawn height k (0 = the lowest new pawn of the column, one unit apart upward).
struct ColumnRefill {
    std::int32_t column = 0;
    std::vector<std::int32_t> sourceRow;
    std::vector<std::int32_t> spawnHeight;  // -1 for survivors
};

// The survival refill keeps a move possible while more than this many moves are left, trying this many refills.
inline constexpr std::int32_t kSurvivalWorkingRefillAbove = 7;
inline constexpr std::int32_t kSurvivalAttempts = 100;

// The logical board and the rules of a move on it, on plain data: the board's scene shows what these decide.
class BoardRules {
public:
    std::int32_t nbRows = 6;
    std::int32_t nbColumns = 6;
    std::int32_t nbPawnTypes = 2;
    MoveThresholds thresholds;
    std::vector<std::vector<PawnState>> boardState;
    std::vector<std::int32_t> tutoPredefinedSpawn;  // PawnColor values, consumed during the tutorial
    std::int32_t spawnIndex = 0;

    void ResizeBoard(std::int32_t rows, std::int32_t columns, std::int32_t pawnTypes);  // boardState all (0,0)
    // Settles a tap on boardState at once (refused: board unchanged). Does NOT touch moves, UI or sequences.
    MoveResult Solve(CellPos touchPos);
    // Labels the board's groups (cells joined through pawns of one state) once, for ReachOf to read until the
    // board changes. Boards of more than kMaxLabelledCells cells are not labelled, and reach nothing.
    void LabelGroups();
    // What a tap there would blast, judged on the labels alone: a chain takes whole groups, since only the tapped
    // pawn and the chain's own pawns turn over. The same outcome as Solve, without its ranks or its changes.
    MoveReach ReachOf(CellPos cell) const;
    // The cells that reach blasts, in board order.
    void CellsReached(const MoveReach& reach, std::vector<CellPos>& cells) const;
    // True when no cell outside the group holds a pawn of the pair colorType.
    bool CheckIfCleanMove(const MoveGroup& group, std::int32_t colorType) const;
    // The generation-0 group of the pawn at (row, column), as it stands.
    MoveGroup FastSolve(std::int32_t row, std::int32_t column);
    // What a tap there would turn over first, the board left as it is: the tapped pawn showing its other face and
    // the pawns of that face joined to it, as Solve's generation 0 finds them.
    MoveGroup FirstGroupOf(CellPos cell);
    // Whether a tap whose first group this is would be accepted: a chain only grows from there.
    bool Blasts(const MoveGroup& firstGroup) const { return firstGroup.Size() >= thresholds.nbMinForExplosion; }
    // The boosters' state side: one pawn turned over, or every pawn of the board.
    void FlipCell(CellPos cell);
    void ReverseBoard();
    // A cell whose tap is accepted: the scan starts at a random row, then column.
    std::optional<CellPos> PossibleMove(engine::Random& random);
    std::optional<CellPos> PossibleMoveFrom(std::int32_t startRow, std::int32_t startColumn);
    void SetRandomBoard(engine::Random& random);  // per cell: pair then face
    void SetWorkingRandomBoard(engine::Random& random);
    void LoadBoardConfigTuto();  // kTutoBoard5 into a 5 x 5 boardState of both pairs
    // State side of the refill: every column with a blasted cell, left to right; random draws pair then face for
    // each new pawn, replaced by tutoPredefinedSpawn[spawnIndex++] while tutoRunning and values remain.
    std::vector<ColumnRefill> UpdateBoardState(const std::vector<CellPos>& blasted, engine::Random& random,
                                               bool tutoRunning);
    // The same refill, with the same draws, reporting nothing and allocating nothing once the board is sized.
    void RefillBlasted(const std::vector<CellPos>& blasted, engine::Random& random, bool tutoRunning);
    // The survival refill: up to kSurvivalAttempts of UpdateBoardState, each undone unless a move is possible
    // after it; the last one stays. Returns the refills of the attempt that stayed.
    std::vector<ColumnRefill> UpdateWorkingBoardState(const std::vector<CellPos>& blasted, engine::Random& random,
                                                      bool tutoRunning);

    // The deepest nesting of the group search since the last search began.
    std::int32_t deepestSearch() const { return deepestSearch_; }

private:
    // The group lists every search rebuilds; copied out into what a search returns, never handed out.
    MoveGroup group_;
    // Per cell, the slot of the group that last held it. A slot counts only while the group still holds that cell
    // there, so emptying the lists needs no sweep of this array.
    std::vector<std::int32_t> tileSlot_;
    std::int32_t nesting_ = 0;
    std::int32_t deepestSearch_ = 0;
    // The refill's scratch: blasted cells by index, blasted columns, one column's new states.
    std::vector<char> blastedCell_;
    std::vector<char> blastedColumn_;
    std::vector<PawnState> columnStates_;
    // The labelling: each cell's group; each group's size, colour and neighbouring groups (as bits); each cell's
    // parent while groups are joined.
    std::vector<std::int32_t> label_;
    std::vector<std::int32_t> cellNeighbours_;  // four a cell, up down left right, -1 off the board
    std::vector<std::int32_t> cellColor_;        // the board's PawnColors, row after row
    std::vector<std::int32_t> labelSize_;
    std::array<std::uint64_t, 4> groupsOfColor_{};  // by PawnColor, the groups showing it, as bits
    std::vector<std::uint64_t> labelNeighbours_;
    std::vector<std::int32_t> parent_;

    std::size_t CellCount() const { return static_cast<std::size_t>(nbRows) * static_cast<std::size_t>(nbColumns); }
    void ClearGroup();
    std::int32_t GroupSlot(std::int32_t row, std::int32_t column) const;
    std::int32_t SearchFrom(std::int32_t row, std::int32_t column);
    void CheckNeighbours(std::int32_t row, std::int32_t column, PawnState state, std::int32_t generation,
                         std::int32_t rank);
    void FlipGroup();
    void MarkBlasted(const std::vector<CellPos>& blasted);
    // Refills one column marked in blastedCell_; `report`, when given, says where each pawn came from.
    void UpdateColumnState(std::int32_t column, engine::Random& random, bool tutoRunning, ColumnRefill* report);
};

inline constexpr std::int32_t kTutoBoard5[5][5] = {
    {2, 2, 1, 1, 2}, {0, 1, 3, 0, 2}, {0, 3, 0, 2, 3}, {1, 3, 2, 3, 2}, {0, 1, 0, 3, 2}};

// For each PawnColor, the indices of the level goals that a blasted pawn of that colour counts for, in goal order.
std::array<std::vector<std::int32_t>, 4> CounterGoalIndices(const std::vector<Goal>& goals);

}  // namespace game
