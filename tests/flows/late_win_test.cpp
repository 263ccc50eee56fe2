#include <gtest/gtest.h>

#include "tests/flows/board_fixture.h"

namespace game {
namespace {

// The tap at (0,1) joins four white pawns on a board where the pairs alternate, so only the refill can bring a move.
// With the game's seed the refill brings none; the tokens land after it, while the board waits to reopen input, and
// win the level, which must then end as won and not as stuck.
TEST_F(BoardFlowTest, TokensLandingAfterARefillWithoutAMoveStillWinTheLevel) {
    StartWith([](PlayerData& p) { p.level = 3; });
    Level().goals = {Goal::White, Goal::BlackWhite};
    Level().goalSubUnits = {0, 0};
    Level().nbByGoal = {4, 4};
    Play();
    SetBoard({"101102", "202020", "020202", "202020", "020202", "202020"});
    const engine::Node* tapped = Board().pawnsTrans[0][1];
    TapCell({0, 1});
    for (float t = 0; tapped->activeSelf(); t += kFrame) {
        ASSERT_LT(t, 3);
        game->Frame(kFrame);
    }
    for (float t = 0; !tapped->activeSelf(); t += kFrame) {
        ASSERT_LT(t, 1);
        game->Frame(kFrame);
    }
    ASSERT_TRUE(AcceptedCells().empty()) << "the pinned refill should leave no move";
    ASSERT_TRUE(Level().GoalRemaining());

    Advance(3);
    EXPECT_FALSE(Level().GoalRemaining());
    EXPECT_FALSE(Level().gameRunning);
    EXPECT_FALSE(StuckShown());
    ASSERT_TRUE(WaitForEndPanel());
    EXPECT_TRUE(FinalShown());
}

}  // namespace
}  // namespace game
