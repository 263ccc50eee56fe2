/*
 * Holds the board's look-ahead to what playing the move really does, using seeded random boards so
 * that a failure repeats. LabelGroups runs once per board, then ReachOf and CellsReached answer
 * for each tap, while a copy of the rules plays the same tap through Solve for comparison.
 * FirstGroupOf and Blasts are held to Solve in the same way. The look-ahead must leave the board
 * as it was.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/rules/board_rules.h"
#include "game/rules/board_rows.h"
#include "game/scene/scene_values.h"

namespace game {
namespace {

constexpr MoveThresholds kShipped = scene::kMoveThresholds;

// Orders cells by x, then y, so that lists built in different orders can be compared as sets.
std::vector<CellPos> Sorted(std::vector<CellPos> cells) {
    std::sort(cells.begin(), cells.end(), [](CellPos a, CellPos b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    return cells;
}

// Every tap on many random boards, under thresholds that chain more and less: the labels foresee what Solve
// decides, and reading them changes nothing.
TEST(MoveReach, ForeseesWhatSolveDecidesOnEveryTap) {
    // Five threshold sets, three sizes and 150 boards give 5 * 150 * (9 + 25 + 36) = 52,500 taps.
    const MoveThresholds thresholdSets[] = {kShipped, {1, 1, 1}, {2, 3, 1}, {3, 5, 2}, {4, 10, 6}};
    engine::Random random{11};
    for (const MoveThresholds& thresholds : thresholdSets) {
        for (const std::int32_t size : {3, 5, 6}) {
            BoardRules rules;
            rules.ResizeBoard(size, size, size == 3 ? 1 : 2);
            rules.thresholds = thresholds;
            for (int board = 0; board < 150; ++board) {
                rules.SetRandomBoard(random);
                const auto before = rules.boardState;
                rules.LabelGroups();
                // Shared by all taps of a board, so CellsReached must replace what the last tap
                // left in it, not add to it.
                std::vector<CellPos> reached;
                for (std::int32_t row = 0; row < size; ++row) {
                    for (std::int32_t column = 0; column < size; ++column) {
                        const MoveReach reach = rules.ReachOf({row, column});
                        rules.CellsReached(reach, reached);
                        ASSERT_EQ(rules.boardState, before);
                        // Solve plays on a copy, so the labels made once for this board still
                        // match it at the next tap.
                        BoardRules copy = rules;
                        const MoveResult move = copy.Solve({row, column});
                        SCOPED_TRACE(BoardLine(before) + " at " + std::to_string(row) + "," + std::to_string(column));
                        ASSERT_EQ(reach.accepted, move.accepted);
                        // Compared before the refusal check below: a refused tap must also foresee
                        // the size of its group.
                        ASSERT_EQ(reach.size, move.group.Size());
                        if (!move.accepted) continue;
                        ASSERT_EQ(reach.finalColor, move.finalColor);
                        // Only Solve's cells are sorted here, so CellsReached itself must deliver
                        // its cells by x, then y.
                        ASSERT_EQ(reached, Sorted(move.group.bulkTiles));
                    }
                }
            }
        }
    }
}

// Group bits fit 64 groups: a larger board is not labelled, and no tap on it is foreseen as accepted.
// Every tap on random boards: the first group is Solve's generation 0, its blast is Solve's acceptance, and looking
// changes nothing.
TEST(MoveReach, TheFirstGroupIsWhatSolveTurnsFirst) {
    const MoveThresholds thresholdSets[] = {kShipped, {1, 1, 1}, {3, 5, 2}, {4, 10, 6}};
    engine::Random random{5};
    for (const MoveThresholds& thresholds : thresholdSets) {
        BoardRules rules;
        rules.ResizeBoard(6, 6, 2);
        rules.thresholds = thresholds;
        for (int board = 0; board < 60; ++board) {
            rules.SetRandomBoard(random);
            const auto before = rules.boardState;
            for (std::int32_t row = 0; row < 6; ++row) {
                for (std::int32_t column = 0; column < 6; ++column) {
                    // The test makes no LabelGroups call before this, so the first group has to be
                    // found from the board alone.
                    const MoveGroup first = rules.FirstGroupOf({row, column});
                    ASSERT_EQ(rules.boardState, before);
                    BoardRules copy = rules;
                    const MoveResult move = copy.Solve({row, column});
                    std::vector<CellPos> generation0;
                    for (std::size_t i = 0; i < move.group.bulkTiles.size(); ++i) {
                        // tileGeneration runs parallel to bulkTiles: entry i tells in which
                        // generation tile i joined the group.
                        if (move.group.tileGeneration[i] == 0) generation0.push_back(move.group.bulkTiles[i]);
                    }
                    EXPECT_EQ(Sorted(first.bulkTiles), Sorted(generation0)) << row << "," << column;
                    EXPECT_EQ(rules.Blasts(first), move.accepted) << row << "," << column;
                }
            }
        }
    }
}

// A 9 by 9 board has 81 cells. ReachOf refuses here even a tap that Solve accepts, so a refusal on
// such a board does not prove that there is no move.
TEST(MoveReach, ABoardTooBigToLabelReachesNothing) {
    BoardRules rules;
    rules.ResizeBoard(9, 9, 2);
    rules.thresholds = kShipped;
    rules.boardState[4][3] = rules.boardState[4][5] = PawnState::OfColor(1);  // white either side of a black
    rules.LabelGroups();
    EXPECT_FALSE(rules.ReachOf({4, 4}).accepted);
    EXPECT_TRUE(rules.Solve({4, 4}).accepted);
}

}  // namespace
}  // namespace game
