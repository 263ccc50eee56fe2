#include <benchmark/benchmark.h>

#include <vector>

#include "game/rules/board_rules.h"
#include "game/scene/scene_values.h"

namespace {

constexpr game::MoveThresholds kShipped = game::scene::kMoveThresholds;
constexpr std::size_t kBoards = 256;

game::BoardRules Standard() {
    game::BoardRules rules;
    rules.ResizeBoard(6, 6, 2);
    rules.thresholds = kShipped;
    return rules;
}

// Random 6 x 6 boards with a possible move, each with the cell of that move.
struct Taps {
    std::vector<std::vector<std::vector<game::PawnState>>> boards;
    std::vector<game::CellPos> cells;
};

Taps AcceptedTaps() {
    Taps taps;
    game::BoardRules rules = Standard();
    engine::Random random{42};
    while (taps.boards.size() < kBoards) {
        rules.SetWorkingRandomBoard(random);
        taps.boards.push_back(rules.boardState);
        taps.cells.push_back(*rules.PossibleMove(random));
    }
    return taps;
}

// The board is copied back before each tap; the copy reuses its rows, so it adds no allocation.
void BM_Solve(benchmark::State& state) {
    const Taps taps = AcceptedTaps();
    game::BoardRules rules = Standard();
    std::size_t i = 0;
    for (auto _ : state) {
        rules.boardState = taps.boards[i];
        benchmark::DoNotOptimize(rules.Solve(taps.cells[i]));
        i = (i + 1) % kBoards;
    }
}
BENCHMARK(BM_Solve);

void BM_PossibleMove(benchmark::State& state) {
    const Taps taps = AcceptedTaps();
    game::BoardRules rules = Standard();
    engine::Random random{7};
    std::size_t i = 0;
    for (auto _ : state) {
        rules.boardState = taps.boards[i];
        benchmark::DoNotOptimize(rules.PossibleMove(random));
        i = (i + 1) % kBoards;
    }
}
BENCHMARK(BM_PossibleMove);

// The whole scan: pairs alternate like a chessboard, so every flipped pawn stands alone.
void BM_PossibleMoveNone(benchmark::State& state) {
    game::BoardRules rules = Standard();
    for (std::int32_t r = 0; r < 6; ++r) {
        for (std::int32_t c = 0; c < 6; ++c) rules.boardState[r][c] = {(r + c) % 2, r % 2};
    }
    engine::Random random{7};
    for (auto _ : state) benchmark::DoNotOptimize(rules.PossibleMove(random));
}
BENCHMARK(BM_PossibleMoveNone);

// 100 attempts: a blast of the whole 3 x 3 board against a threshold no 3 x 3 group can reach.
void BM_SurvivalRefillWorstCase(benchmark::State& state) {
    game::BoardRules rules;
    rules.ResizeBoard(3, 3, 2);
    rules.thresholds = {10, 10, 1};
    std::vector<game::CellPos> blasted;
    for (std::int32_t r = 0; r < 3; ++r) {
        for (std::int32_t c = 0; c < 3; ++c) blasted.push_back({r, c});
    }
    engine::Random random{9};
    for (auto _ : state) benchmark::DoNotOptimize(rules.UpdateWorkingBoardState(blasted, random, false));
}
BENCHMARK(BM_SurvivalRefillWorstCase);

}  // namespace
