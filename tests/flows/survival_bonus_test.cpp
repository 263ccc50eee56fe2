#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/flows/board_fixture.h"

namespace game {
namespace {

class SurvivalBonusTest : public BoardFlowTest {
protected:
    void StartSurvival() {
        StartWith([](PlayerData& p) {
            p.level = 9;
            p.bonusLevel = 2;
            p.yellowStars = 1000;
        });
        PressBonus();
        ASSERT_EQ(Level().kind, LevelKind::SurvivalBonus);
    }

    // Pairs alternate but for the top row's white pair around a black: its tap blasts the top row alone, and
    // whether a move follows is up to the three new pawns.
    void PlayTopRow() {
        SetBoard({"101", "202", "020"});
        TapCell({0, 1});
        ASSERT_TRUE(SettleMove());
    }
};

TEST_F(SurvivalBonusTest, TheDotsCountTheMovesPlayed) {
    StartSurvival();
    EXPECT_EQ(LitBonusDots(), 0);
    for (int played = 1; !EndPanelShown(); ++played) {
        ASSERT_LE(played, 10);
        PlayTopRow();
        EXPECT_EQ(LitBonusDots(), played);
    }
}

// While more than seven moves are left the refill retries until a move exists; from seven on it is a plain one and
// may leave the board stuck. Over several survival levels of one game, with a one-move level between each two.
TEST_F(SurvivalBonusTest, OnlyTheFirstTwoRefillsKeepAMovePossible) {
    StartSurvival();
    std::vector<int> leftAtEnd;
    for (int round = 0; round < 8; ++round) {
        for (int moves = 0; !EndPanelShown(); ++moves) {
            ASSERT_LT(moves, 10);
            PlayTopRow();
        }
        leftAtEnd.push_back(Level().nbMoves);
        CloseReward();
        PressBonus();
        PlayToTheEnd();
        CloseReward();
        PressBonus();
    }
    for (const int left : leftAtEnd) EXPECT_LE(left, 7);
    EXPECT_NE(std::find(leftAtEnd.begin(), leftAtEnd.end(), 7), leftAtEnd.end()) << testing::PrintToString(leftAtEnd);
}

}  // namespace
}  // namespace game
