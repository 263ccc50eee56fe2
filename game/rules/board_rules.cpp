/*
 * Plays a move on a board of two-faced pawns, looks for moves and refills the board afterwards.
 * Solve turns the tapped pawn over, gathers the connected pawns of the same state with
 * CheckNeighbours, then keeps turning the whole group over while enough new pawns join.
 * LabelGroups and ReachOf work out the same chain from bit masks without touching the board;
 * labels must be made again after a board change. The searches share group_, so each overwrites
 * the last one's result. In a CellPos, x is the row and y the column.
 */
#include "game/rules/board_rules.h"

#include <algorithm>
#include <bit>
#include <iterator>

#include "game/rules/level_data.h"

namespace game {

namespace {

void TurnOver(PawnState& state) { state.y = (state.y + 1) % 2; }

}  // namespace

// Solve leans on these rules. With nbMinFirstFlip at or above nbMinForExplosion, a first group big
// enough to flip is also big enough to blast. With nbMinNextFlip at 0 its loop would not end,
// because a generation adding nothing would still pass the limit.
std::string ThresholdsProblem(const MoveThresholds& t) {
    if (t.nbMinForExplosion < 1) {
        return "nbMinForExplosion is " + std::to_string(t.nbMinForExplosion) + ", below 1";
    }
    if (t.nbMinFirstFlip < t.nbMinForExplosion) {
        return "nbMinFirstFlip (" + std::to_string(t.nbMinFirstFlip) + ") is below nbMinForExplosion (" +
               std::to_string(t.nbMinForExplosion) + ")";
    }
    if (t.nbMinNextFlip < 1) return "nbMinNextFlip is " + std::to_string(t.nbMinNextFlip) + ", below 1";
    return {};
}

void BoardRules::ResizeBoard(std::int32_t rows, std::int32_t columns, std::int32_t pawnTypes) {
    nbRows = rows;
    nbColumns = columns;
    nbPawnTypes = pawnTypes;
    boardState.assign(rows, std::vector<PawnState>(columns));
    // LabelGroups rebuilds this table when its size is wrong, and size alone cannot tell 4 x 4
    // from 2 x 8, both 16 cells, so a resize has to empty it.
    cellNeighbours_.clear();
    ClearGroup();
}

void BoardRules::ClearGroup() {
    const std::size_t cells = CellCount();
    // Slots left by earlier searches stay in the table; GroupSlot sees through them, which saves
    // wiping every cell per search.
    if (tileSlot_.size() != cells) tileSlot_.assign(cells, -1);
    // A cell joins the group once, so these never grow past the board.
    group_.bulkTiles.reserve(cells);
    group_.tileGeneration.reserve(cells);
    group_.tileRankInGeneration.reserve(cells);
    group_.bulkTiles.clear();
    group_.tileGeneration.clear();
    group_.tileRankInGeneration.clear();
    deepestSearch_ = 0;
}

std::int32_t BoardRules::GroupSlot(std::int32_t row, std::int32_t column) const {
    const std::int32_t cell = row * nbColumns + column;
    if (cell >= std::ssize(tileSlot_)) return -1;
    const std::int32_t slot = tileSlot_[cell];
    if (slot < 0 || slot >= group_.Size()) return -1;
    // Catches a stale slot that is still in range: if an old search left slot 3 on this cell, slot
    // 3 of the new group names another cell.
    return group_.bulkTiles[slot] == CellPos{row, column} ? slot : -1;
}

// A cell is searched again only when its rank would drop below next, while every cell already on the call stack
// holds a rank below next (ranks grow by one per nested call, and earlier generations are never searched): so no
// cell is on the stack twice and the nesting never exceeds the number of cells.
void BoardRules::CheckNeighbours(std::int32_t row, std::int32_t column, PawnState state, std::int32_t generation,
                                 std::int32_t rank) {
    deepestSearch_ = std::max(deepestSearch_, ++nesting_);
    const std::int32_t slot = GroupSlot(row, column);
    if (slot < 0) {
        tileSlot_[row * nbColumns + column] = group_.Size();
        group_.bulkTiles.push_back({row, column});
        group_.tileGeneration.push_back(generation);
        group_.tileRankInGeneration.push_back(rank);
    } else if (group_.tileGeneration[slot] == generation) {
        // A shorter way to a cell lowers its rank. A cell of an earlier generation keeps its own,
        // which is why Solve can start from it with rank -1.
        group_.tileRankInGeneration[slot] = rank;
    }
    const std::int32_t next = rank + 1;
    constexpr std::int32_t kSteps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};  // up, down, left, right
    for (const auto& step : kSteps) {
        const std::int32_t r = row + step[0];
        const std::int32_t c = column + step[1];
        if (r < 0 || r >= nbRows || c < 0 || c >= nbColumns) continue;
        if (boardState[r][c] != state) continue;
        const std::int32_t other = GroupSlot(r, c);
        // Depth-first order may come by the long way first. In a 2 x 2 block of one state searched
        // from (0,0), cell (0,1) first gets rank 3 through (1,0) and (1,1), then is searched again
        // straight from (0,0) and drops to 1.
        if (other < 0 || (group_.tileGeneration[other] == generation && group_.tileRankInGeneration[other] > next)) {
            CheckNeighbours(r, c, state, generation, next);
        }
    }
    --nesting_;
}

void BoardRules::FlipGroup() {
    for (const CellPos cell : group_.bulkTiles) TurnOver(boardState[cell.x][cell.y]);
}

// With limits of 3 to blast, 4 for the first flip and 1 for later ones, a first group of 3 is
// accepted unflipped. A first group of 5 flips; if 2 pawns join, all 7 flip; if none joins then,
// that flip is undone and the move is accepted with 7.
MoveResult BoardRules::Solve(CellPos touchPos) {
    ClearGroup();
    PawnState& tapped = boardState[touchPos.x][touchPos.y];
    TurnOver(tapped);
    CheckNeighbours(touchPos.x, touchPos.y, tapped, 0, 0);
    std::int32_t generation = 0;
    std::int32_t before = 0;
    while (true) {
        const std::int32_t n = group_.Size();
        const std::int32_t added = n - before;
        const bool cancelled = added == 0;
        if (cancelled) FlipGroup();
        const std::int32_t limit = generation == 0 ? thresholds.nbMinFirstFlip : thresholds.nbMinNextFlip;
        if (added < limit) {
            if (n >= thresholds.nbMinForExplosion) {
                return {true, group_, cancelled, static_cast<std::int32_t>(tapped.Color())};
            }
            // Under the rules of ThresholdsProblem this is reached in generation 0, where the
            // tapped pawn is the one cell changed, so turning it back restores the board.
            TurnOver(tapped);
            return {false, group_, cancelled, static_cast<std::int32_t>(tapped.Color())};
        }
        ++generation;
        before = n;
        FlipGroup();
        // n is fixed before the loop because the searches append to bulkTiles. Members start at
        // rank -1, so the pawns that touch them get rank 0 in the new generation.
        for (std::int32_t i = 0; i < n; ++i) {
            const CellPos cell = group_.bulkTiles[i];
            CheckNeighbours(cell.x, cell.y, boardState[cell.x][cell.y], generation, -1);
        }
    }
}

// Compares x alone, so either face of the pair left outside the group makes the move not clean.
bool BoardRules::CheckIfCleanMove(const MoveGroup& group, std::int32_t colorType) const {
    std::vector<bool> inGroup(CellCount(), false);
    for (const CellPos cell : group.bulkTiles) inGroup[cell.x * nbColumns + cell.y] = true;
    for (std::int32_t row = 0; row < nbRows; ++row) {
        for (std::int32_t column = 0; column < nbColumns; ++column) {
            if (!inGroup[row * nbColumns + column] && boardState[row][column].x == colorType) return false;
        }
    }
    return true;
}

std::int32_t BoardRules::SearchFrom(std::int32_t row, std::int32_t column) {
    ClearGroup();
    CheckNeighbours(row, column, boardState[row][column], 0, 0);
    return group_.Size();
}

MoveGroup BoardRules::FastSolve(std::int32_t row, std::int32_t column) {
    SearchFrom(row, column);
    return group_;
}

// Turns the cell over just for the search, so the board ends unchanged.
MoveGroup BoardRules::FirstGroupOf(CellPos cell) {
    FlipCell(cell);
    SearchFrom(cell.x, cell.y);
    FlipCell(cell);
    return group_;
}

void BoardRules::FlipCell(CellPos cell) { TurnOver(boardState[cell.x][cell.y]); }

void BoardRules::ReverseBoard() {
    for (auto& row : boardState) {
        for (PawnState& state : row) TurnOver(state);
    }
}

std::optional<CellPos> BoardRules::PossibleMove(engine::Random& random) {
    const std::int32_t a = random.Range(0, nbRows);
    const std::int32_t b = random.Range(0, nbColumns);
    return PossibleMoveFrom(a, b);
}

void BoardRules::LabelGroups() {
    const auto cells = static_cast<std::int32_t>(CellCount());
    label_.resize(static_cast<std::size_t>(cells));
    labelSize_.clear();
    groupsOfColor_ = {};
    labelNeighbours_.clear();
    // A set of groups is a 64-bit mask, and a board can have as many groups as cells. For a bigger
    // board labelSize_ stays empty, which ReachOf takes as its sign to give up.
    if (cells > kMaxLabelledCells) return;
    // Four entries per cell, with -1 past an edge. On a 4 x 4 board cell 5 holds 1, 9, 4, 6 in
    // entries 20 to 23.
    if (cellNeighbours_.size() != static_cast<std::size_t>(4 * cells)) {
        cellNeighbours_.assign(static_cast<std::size_t>(4 * cells), -1);
        constexpr std::int32_t kSteps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};  // up, down, left, right
        for (std::int32_t cell = 0; cell < cells; ++cell) {
            for (std::int32_t k = 0; k < 4; ++k) {
                const std::int32_t r = cell / nbColumns + kSteps[k][0];
                const std::int32_t c = cell % nbColumns + kSteps[k][1];
                if (r >= 0 && r < nbRows && c >= 0 && c < nbColumns) cellNeighbours_[4 * cell + k] = r * nbColumns + c;
            }
        }
    }
    cellColor_.resize(static_cast<std::size_t>(cells));
    for (std::int32_t row = 0; row < nbRows; ++row) {
        for (std::int32_t column = 0; column < nbColumns; ++column) {
            cellColor_[row * nbColumns + column] = static_cast<std::int32_t>(boardState[row][column].Color());
        }
    }
    // One pass joining each cell to its matching left and upper neighbours, then one numbering the groups.
    parent_.resize(static_cast<std::size_t>(cells));
    const auto root = [this](std::int32_t cell) {
        while (parent_[cell] != cell) cell = parent_[cell] = parent_[parent_[cell]];
        return cell;
    };
    for (std::int32_t cell = 0; cell < cells; ++cell) {
        parent_[cell] = cell;
        // The upper and left cells come earlier and so have a parent already; each touching pair
        // is met once, from its later cell.
        for (const std::int32_t k : {0, 2}) {
            const std::int32_t other = cellNeighbours_[4 * cell + k];
            if (other < 0 || cellColor_[other] != cellColor_[cell]) continue;
            const std::int32_t a = root(other);
            const std::int32_t b = root(cell);
            // The lower root wins, which makes a root its group's first cell in row order; the
            // numbering below depends on it.
            parent_[std::max(a, b)] = std::min(a, b);
        }
    }
    for (std::int32_t cell = 0; cell < cells; ++cell) {
        const std::int32_t top = root(cell);
        if (top == cell) {
            label_[cell] = static_cast<std::int32_t>(labelSize_.size());
            groupsOfColor_[cellColor_[cell]] |= std::uint64_t{1} << label_[cell];
            labelSize_.push_back(1);
            labelNeighbours_.push_back(0);
        } else {
            // A group's root is its first cell, so it is numbered already.
            label_[cell] = label_[top];
            ++labelSize_[label_[cell]];
        }
    }
    for (std::int32_t cell = 0; cell < cells; ++cell) {
        for (const std::int32_t k : {1, 3}) {
            const std::int32_t other = cellNeighbours_[4 * cell + k];
            if (other < 0 || label_[other] == label_[cell]) continue;
            labelNeighbours_[label_[cell]] |= std::uint64_t{1} << label_[other];
            labelNeighbours_[label_[other]] |= std::uint64_t{1} << label_[cell];
        }
    }
}

// Follows Solve's chain on the labels of the current board. Say a white pawn from a group of 4 is
// tapped beside a black group of 5, with no other group in reach: generation 0 adds 1 + 5 = 6, and
// if that allows a flip, generation 1 adds the 3 pawns left of its own group, 9 in all.
MoveReach BoardRules::ReachOf(CellPos cell) const {
    if (labelSize_.empty()) return {false, 0, 0, cell, 0};  // a board too big to label
    const std::int32_t index = cell.x * nbColumns + cell.y;
    // The tapped pawn leaves its own group, whose rest still touches it: that rest joins whole when the chain
    // shows its colour, one pawn short.
    const std::int32_t own = label_[index];
    std::uint64_t touching = std::uint64_t{1} << own;
    for (std::int32_t k = 0; k < 4; ++k) {
        const std::int32_t next = cellNeighbours_[4 * index + k];
        if (next >= 0) touching |= std::uint64_t{1} << label_[next];
    }
    std::int32_t color = cellColor_[index] ^ 1;  // the other face of the same pair
    MoveReach reach{false, 0, 0, cell, 0};
    for (std::int32_t generation = 0;; ++generation) {
        const std::uint64_t joining = touching & ~reach.groups & groupsOfColor_[color];
        // Generation 0 counts the tapped pawn; its own group comes without it.
        std::int32_t added = generation == 0 ? 1 : -static_cast<std::int32_t>(joining >> own & 1);
        for (std::uint64_t more = joining; more != 0; more &= more - 1) added += labelSize_[std::countr_zero(more)];
        if (added == 0) color ^= 1;  // the flip found nothing new and is undone
        reach.groups |= joining;
        reach.size += added;
        for (std::uint64_t more = joining; more != 0; more &= more - 1) {
            touching |= labelNeighbours_[static_cast<std::size_t>(std::countr_zero(more))];
        }
        const std::int32_t limit = generation == 0 ? thresholds.nbMinFirstFlip : thresholds.nbMinNextFlip;
        if (added < limit) break;
        color ^= 1;
    }
    reach.accepted = reach.size >= thresholds.nbMinForExplosion;
    reach.finalColor = color;
    return reach;
}

void BoardRules::CellsReached(const MoveReach& reach, std::vector<CellPos>& cells) const {
    cells.clear();
    for (std::int32_t row = 0; row < nbRows; ++row) {
        for (std::int32_t column = 0; column < nbColumns; ++column) {
            // The tapped pawn is tested apart because it is reached even when the rest of its own
            // group did not join and that group's bit is unset.
            const bool tapped = reach.tapped == CellPos{row, column};
            if (tapped || (reach.groups >> label_[row * nbColumns + column] & 1) != 0) cells.push_back({row, column});
        }
    }
}

std::optional<CellPos> BoardRules::PossibleMoveFrom(std::int32_t startRow, std::int32_t startColumn) {
    for (std::int32_t i = 0; i < nbRows; ++i) {
        for (std::int32_t j = 0; j < nbColumns; ++j) {
            const std::int32_t row = (startRow + i) % nbRows;
            const std::int32_t column = (startColumn + j) % nbColumns;
            PawnState& cell = boardState[row][column];
            TurnOver(cell);
            const std::int32_t size = SearchFrom(row, column);
            TurnOver(cell);
            // The first group settles it: by the rules of ThresholdsProblem, Solve refuses a
            // smaller one and accepts one this large, however the chain goes on.
            if (size >= thresholds.nbMinForExplosion) return CellPos{row, column};
        }
    }
    return std::nullopt;
}

void BoardRules::SetRandomBoard(engine::Random& random) {
    for (auto& row : boardState) {
        for (PawnState& cell : row) {
            cell.x = random.Range(0, nbPawnTypes);
            cell.y = random.Range(0, 2);
        }
    }
}

// Repeats until a board offers a move, so nbMinForExplosion must be within reach on a board of
// this size.
void BoardRules::SetWorkingRandomBoard(engine::Random& random) {
    do {
        SetRandomBoard(random);
    } while (!PossibleMove(random));
}

void BoardRules::LoadBoardConfigTuto() {
    ResizeBoard(5, 5, 2);
    for (std::int32_t row = 0; row < 5; ++row) {
        for (std::int32_t column = 0; column < 5; ++column) {
            boardState[row][column] = PawnState::OfColor(kTutoBoard5[row][column]);
        }
    }
}

void BoardRules::MarkBlasted(const std::vector<CellPos>& blasted) {
    blastedCell_.assign(CellCount(), 0);
    blastedColumn_.assign(static_cast<std::size_t>(nbColumns), 0);
    for (const CellPos cell : blasted) {
        blastedCell_[cell.x * nbColumns + cell.y] = 1;
        blastedColumn_[cell.y] = 1;
    }
}

std::vector<ColumnRefill> BoardRules::UpdateBoardState(const std::vector<CellPos>& blasted, engine::Random& random,
                                                       bool tutoRunning) {
    MarkBlasted(blasted);
    std::vector<ColumnRefill> refills;
    for (std::int32_t column = 0; column < nbColumns; ++column) {
        if (!blastedColumn_[column]) continue;
        // -1 marks the part that does not apply: a pawn that was already there has a sourceRow, a
        // new one a spawnHeight.
        ColumnRefill& refill = refills.emplace_back(ColumnRefill{
            column, std::vector<std::int32_t>(nbRows, -1), std::vector<std::int32_t>(nbRows, -1)});
        UpdateColumnState(column, random, tutoRunning, &refill);
    }
    return refills;
}

// Takes the same columns in the same order as UpdateBoardState, so the same draws give the same
// board, without the report.
void BoardRules::RefillBlasted(const std::vector<CellPos>& blasted, engine::Random& random, bool tutoRunning) {
    MarkBlasted(blasted);
    for (std::int32_t column = 0; column < nbColumns; ++column) {
        if (blastedColumn_[column]) UpdateColumnState(column, random, tutoRunning, nullptr);
    }
}

// Packs the surviving pawns down, then fills the gap from its bottom up. With 5 rows and rows 2
// and 3 blasted, rows 4, 1, 0 land in 4, 3, 2; new pawns take row 1 at height 0 and row 0 at
// height 1.
void BoardRules::UpdateColumnState(std::int32_t column, engine::Random& random, bool tutoRunning,
                                   ColumnRefill* report) {
    columnStates_.resize(static_cast<std::size_t>(nbRows));
    std::int32_t w = nbRows - 1;
    for (std::int32_t row = nbRows - 1; row >= 0; --row) {
        if (blastedCell_[row * nbColumns + column]) continue;
        columnStates_[w] = boardState[row][column];
        if (report) report->sourceRow[w] = row;
        --w;
    }
    for (std::int32_t k = 0; w - k >= 0; ++k) {
        PawnState state{random.Range(0, nbPawnTypes), 0};
        state.y = random.Range(0, 2);
        // The random draws above are made even when a predefined pawn replaces them. Once the list
        // is used up, the random pawns stand.
        if (tutoRunning && spawnIndex < std::ssize(tutoPredefinedSpawn)) {
            state = PawnState::OfColor(tutoPredefinedSpawn[spawnIndex++]);
        }
        columnStates_[w - k] = state;
        if (report) report->spawnHeight[w - k] = k;
    }
    for (std::int32_t row = 0; row < nbRows; ++row) boardState[row][column] = columnStates_[row];
}

std::vector<ColumnRefill> BoardRules::UpdateWorkingBoardState(const std::vector<CellPos>& blasted,
                                                              engine::Random& random, bool tutoRunning) {
    const std::vector<std::vector<PawnState>> saved = boardState;
    for (std::int32_t attempt = 1;; ++attempt) {
        std::vector<ColumnRefill> refills = UpdateBoardState(blasted, random, tutoRunning);
        // The last attempt is returned even if it offers no move.
        if (PossibleMove(random) || attempt == kSurvivalAttempts) return refills;
        // blasted refers to the board before the refill, so a retry must start from it; random has
        // moved on and draws afresh.
        boardState = saved;
    }
}

// Lists goal indices in rising order per colour; a goal that accepts several colours appears under
// each, and a colour without a goal keeps an empty list.
std::array<std::vector<std::int32_t>, 4> CounterGoalIndices(const std::vector<Goal>& goals) {
    std::array<std::vector<std::int32_t>, 4> indices;
    for (std::int32_t color = 0; color < 4; ++color) {
        for (std::int32_t j = 0; j < std::ssize(goals); ++j) {
            if (GoalAcceptsColor(goals[j], static_cast<PawnColor>(color))) indices[color].push_back(j);
        }
    }
    return indices;
}

}  // namespace game
