#include <gtest/gtest.h>

#include <vector>

#include "game/rules/board_rules.h"
#include "game/scene/scene_values.h"

namespace game {
namespace {

// The top row blasted from a 3 x 3 board whose other pawns offer no move, with six pairs to draw new pawns from:
// a refill rarely brings a move, so only many attempts make sure of one.
struct Blasted {
    BoardRules rules;
    std::vector<CellPos> cells;
};

Blasted TopRowBlasted() {
    Blasted blasted;
    BoardRules& rules = blasted.rules;
    rules.ResizeBoard(3, 3, 6);
    rules.thresholds = scene::kMoveThresholds;
    rules.boardState = {{{0, 1}, {0, 0}, {0, 1}}, {{1, 0}, {0, 0}, {1, 0}}, {{0, 0}, {1, 0}, {0, 0}}};
    const MoveResult move = rules.Solve({0, 1});
    EXPECT_TRUE(move.accepted);
    blasted.cells = move.group.bulkTiles;
    return blasted;
}

// Over 200 pinned seeds a single refill brings a move about one time in twelve; the survival refill always does.
TEST(SurvivalRefill, RetriesUntilTheRefilledBoardHasAMove) {
    int plainWithMove = 0;
    int workingWithMove = 0;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        engine::Random random{seed};
        Blasted plain = TopRowBlasted();
        plain.rules.UpdateBoardState(plain.cells, random, false);
        plainWithMove += plain.rules.PossibleMoveFrom(0, 0) ? 1 : 0;
        Blasted working = TopRowBlasted();
        working.rules.UpdateWorkingBoardState(working.cells, random, false);
        workingWithMove += working.rules.PossibleMoveFrom(0, 0) ? 1 : 0;
    }
    EXPECT_LT(plainWithMove, 40);
    EXPECT_EQ(workingWithMove, 200);
}

}  // namespace
}  // namespace game
