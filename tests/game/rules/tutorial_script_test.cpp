#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "game/rules/board_rules.h"
#include "game/scene/scene_values.h"

namespace game {
namespace {

std::string CellList(const std::vector<CellPos>& cells) {
    std::ostringstream text;
    for (const CellPos cell : cells) text << "(" << cell.x << "," << cell.y << ") ";
    return text.str();
}

// The tutorial's six prescribed moves on its layout, with the shipped thresholds and refill values: the first four
// blast one group without a chain, the last two chain, and a move is left at the end. Prints each move's cells.
TEST(TutorialScript, ThePrescribedMovesPlayAsTheTutorialTellsThem) {
    BoardRules rules;
    rules.LoadBoardConfigTuto();
    rules.thresholds = scene::kMoveThresholds;
    rules.tutoPredefinedSpawn.assign(std::begin(scene::kTutoPredefinedSpawn), std::end(scene::kTutoPredefinedSpawn));
    engine::Random random{2024};

    const CellPos moves[] = {{1, 3}, {3, 0}, {3, 2}, {2, 2}, {1, 2}, {2, 4}};
    for (std::size_t i = 0; i < std::size(moves); ++i) {
        SCOPED_TRACE("move " + std::to_string(i + 1));
        const MoveResult move = rules.Solve(moves[i]);
        ASSERT_TRUE(move.accepted);
        EXPECT_EQ(move.NbGenerations() > 1, i >= 4);
        std::cout << "move " << i + 1 << " at (" << moves[i].x << "," << moves[i].y << "): " << move.group.Size()
                  << " pawns, last generation " << move.NbGenerations() - 1 << ": " << CellList(move.group.bulkTiles)
                  << "\n";
        if (i == 0) {
            EXPECT_EQ(move.group.bulkTiles, (std::vector<CellPos>{{1, 3}, {0, 3}, {0, 2}}));
        }
        rules.UpdateBoardState(move.group.bulkTiles, random, true);
    }
    EXPECT_TRUE(rules.PossibleMoveFrom(0, 0).has_value());
    // Every refilled pawn of the script is a scripted one: no random pawn enters the tutorial.
    EXPECT_EQ(rules.spawnIndex, static_cast<std::int32_t>(std::size(scene::kTutoPredefinedSpawn)));
}

}  // namespace
}  // namespace game
