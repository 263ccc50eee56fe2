#include "game/rules/board_rules.h"

#include <algorithm>
#include <iterator>

#include "game/rules/level_data.h"

namespace game {

namespace {

void TurnOver(PawnState& state) { state.y = (state.y + 1) % 2; }

}  // namespace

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
    ClearGroup();
}

void BoardRules::ClearGroup() {
    const std::size_t cells = CellCount();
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
        if (other < 0 || (group_.tileGeneration[other] == generation && group_.tileRankInGeneration[other] > next)) {
            CheckNeighbours(r, c, state, generation, next);
        }
    }
    --nesting_;
}

void BoardRules::FlipGroup() {
    for (const CellPos cell : group_.bulkTiles) TurnOver(boardState[cell.x][cell.y]);
}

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
            TurnOver(tapped);
            return {false, group_, cancelled, static_cast<std::int32_t>(tapped.Color())};
        }
        ++generation;
        before = n;
        FlipGroup();
        for (std::int32_t i = 0; i < n; ++i) {
            const CellPos cell = group_.bulkTiles[i];
            CheckNeighbours(cell.x, cell.y, boardState[cell.x][cell.y], generation, -1);
        }
    }
}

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

std::optional<CellPos> BoardRules::PossibleMoveFrom(std::int32_t startRow, std::int32_t startColumn) {
    for (std::int32_t i = 0; i < nbRows; ++i) {
        for (std::int32_t j = 0; j < nbColumns; ++j) {
            const std::int32_t row = (startRow + i) % nbRows;
            const std::int32_t column = (startColumn + j) % nbColumns;
            PawnState& cell = boardState[row][column];
            TurnOver(cell);
            const std::int32_t size = SearchFrom(row, column);
            TurnOver(cell);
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

std::vector<ColumnRefill> BoardRules::UpdateBoardState(const std::vector<CellPos>& blasted, engine::Random& random,
                                                       bool tutoRunning) {
    std::vector<bool> blastedCell(CellCount(), false);
    std::vector<bool> blastedColumn(nbColumns, false);
    for (const CellPos cell : blasted) {
        blastedCell[cell.x * nbColumns + cell.y] = true;
        blastedColumn[cell.y] = true;
    }
    std::vector<ColumnRefill> refills;
    for (std::int32_t column = 0; column < nbColumns; ++column) {
        if (blastedColumn[column]) refills.push_back(UpdateColumnState(column, blastedCell, random, tutoRunning));
    }
    return refills;
}

ColumnRefill BoardRules::UpdateColumnState(std::int32_t column, const std::vector<bool>& blasted,
                                           engine::Random& random, bool tutoRunning) {
    ColumnRefill refill{column, std::vector<std::int32_t>(nbRows, -1), std::vector<std::int32_t>(nbRows, -1)};
    std::vector<PawnState> states(nbRows);
    std::int32_t w = nbRows - 1;
    for (std::int32_t row = nbRows - 1; row >= 0; --row) {
        if (blasted[row * nbColumns + column]) continue;
        states[w] = boardState[row][column];
        refill.sourceRow[w] = row;
        --w;
    }
    for (std::int32_t k = 0; w - k >= 0; ++k) {
        PawnState state{random.Range(0, nbPawnTypes), 0};
        state.y = random.Range(0, 2);
        if (tutoRunning && spawnIndex < std::ssize(tutoPredefinedSpawn)) {
            state = PawnState::OfColor(tutoPredefinedSpawn[spawnIndex++]);
        }
        states[w - k] = state;
        refill.spawnHeight[w - k] = k;
    }
    for (std::int32_t row = 0; row < nbRows; ++row) boardState[row][column] = states[row];
    return refill;
}

std::vector<ColumnRefill> BoardRules::UpdateWorkingBoardState(const std::vector<CellPos>& blasted,
                                                              engine::Random& random, bool tutoRunning) {
    const std::vector<std::vector<PawnState>> saved = boardState;
    for (std::int32_t attempt = 1;; ++attempt) {
        std::vector<ColumnRefill> refills = UpdateBoardState(blasted, random, tutoRunning);
        if (PossibleMove(random) || attempt == kSurvivalAttempts) return refills;
        boardState = saved;
    }
}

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
