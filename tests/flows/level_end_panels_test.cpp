/*
 * Drives the two panels that can stop a level, one for no moves left and one for a stuck board, by
 * tapping their buttons and moving simulated time on. The helpers bring a level to the point where
 * its panel is up; a test then presses, waits and reads the level, the saved player data and the
 * panel. A press acts after a delay, so checks placed before the wait see the state from before
 * it.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/flows/board_fixture.h"

namespace game {
namespace {

// Pairs alternate everywhere, so a turned pawn never has a neighbour of its pair.

class LevelEndPanelsTest : public BoardFlowTest {
protected:
    ContinuePanel& Continue() { return *Ui().continuePanel; }
    StuckPanel& Stuck() { return *Ui().stuckPanel; }

    // Level 3 with goals {White 3, Blue 50} and one move: the tap at (0,1) meets the first and leaves the second.
    void RunOutOfMoves(int coins) {
        StartWith([coins](PlayerData& p) {
            p.level = 3;
            p.coins = coins;
            p.lives = 5;
        });
        // The base helper of the same name is hidden by this overload, so the call has to be
        // qualified.
        BoardFlowTest::RunOutOfMoves();
    }

    void GetStuck() {
        StartLevel(3);
        SetBoard(kStuck);
        ASSERT_TRUE(StuckShown());
    }
};

TEST_F(LevelEndPanelsTest, TheContinuePanelShowsTheGoalsAsTheyStandAndTheCoins) {
    RunOutOfMoves(600);
    const GoalCounterSlots& goals = Continue().goalCounters;
    // Slot 0 is the goal already met, so a tick stands in for its number; slots 2 and 3 are off
    // because the level has two goals.
    EXPECT_TRUE(goals.goalCounterTick[0]->activeSelf());
    EXPECT_FALSE(goals.goalCounterTxt[0]->node().activeSelf());
    EXPECT_FALSE(goals.goalCounterTick[1]->activeSelf());
    EXPECT_EQ(goals.goalCounterTxt[1]->text, "50");
    EXPECT_FALSE(goals.goalCounterTrans[2]->activeSelf());
    EXPECT_FALSE(goals.goalCounterTrans[3]->activeSelf());
    EXPECT_EQ(goals.goalCounterImg[1]->color, Ui().goalCounters.goalSprite[2].color);
    EXPECT_EQ(Continue().coinsTxt->text, "600");
}

TEST_F(LevelEndPanelsTest, ThreeMoreMovesNeedTwoHundredFiftyCoins) {
    struct Case {
        int coins;
        int coinsAfter;
        int movesAfter;
        const char* message;
    };
    // The price is inclusive: 249 coins are refused and kept, while exactly 250 are spent down to
    // 0 for 3 moves.
    const Case cases[] = {{249, 249, 0, "Not enough coins!"}, {250, 0, 3, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        RunOutOfMoves(c.coins);
        // A copy taken before the press, so the last check compares against the board as it stood
        // then.
        const auto board = Board().rules.boardState;
        TapButtonAndWait(*Continue().buttonContinueCoinsRect);
        EXPECT_EQ(ShownMessage(), c.message);
        EXPECT_EQ(Saved().coins, c.coinsAfter);
        EXPECT_EQ(Level().nbMoves, c.movesAfter);
        EXPECT_EQ(ContinueShown(), c.movesAfter == 0);
        EXPECT_EQ(Board().actionEnabled, c.movesAfter > 0);
        // The press over the board, pressed and released in one frame, reached the button alone.
        EXPECT_EQ(Board().rules.boardState, board);
    }
}

TEST_F(LevelEndPanelsTest, ASecondPressBeforeThePanelClosesIsIgnored) {
    RunOutOfMoves(600);
    const engine::Node& more = *Continue().buttonContinueCoinsRect;
    TapOn(more);
    Advance(0.1f);
    EXPECT_EQ(Level().nbMoves, 0);  // the press acts 0.15 s later
    TapOn(more);
    Advance(0.2f);
    // At least 0.3 s after the first press there is one charge, 600 - 250 = 350, although 350
    // would have paid for a second.
    EXPECT_EQ(Saved().coins, 350);
    EXPECT_EQ(Level().nbMoves, 3);
    EXPECT_TRUE(Continue().buttonAlreadyPressed);

    // Shown again, the panel takes a press again.
    Level().nbMoves = 1;
    TapCell(AcceptedCells().front());
    ASSERT_TRUE(SettleMove());
    ASSERT_TRUE(ContinueShown());
    EXPECT_FALSE(Continue().buttonAlreadyPressed);
}

TEST_F(LevelEndPanelsTest, ExitFromEitherPanelLosesTheLevel) {
    for (const bool stuck : {false, true}) {
        SCOPED_TRACE(stuck ? "stuck" : "continue");
        if (stuck) {
            GetStuck();
        } else {
            RunOutOfMoves(600);
        }
        // The cast gives both branches their common base type, without which the conditional would
        // not compile.
        const LevelPanel& panel = stuck ? static_cast<LevelPanel&>(Stuck()) : Continue();
        // Cleared so the count further down covers the exit alone.
        device.analytics.events.clear();
        // The exit asks first; a second press on Leave does nothing.
        TapOn(*panel.buttonExitLevelRect);
        const LeaveConfirmPanel& question = *InGameUI::instance->leaveConfirmPanel;
        ASSERT_TRUE(question.IsOpen());
        TapOn(*question.buttonExitLevelRect);
        TapOn(*question.buttonExitLevelRect);
        Advance(0.2f);
        ASSERT_EQ(device.analytics.events.size(), 1u);
        EXPECT_EQ(device.analytics.events[0],
                  (engine::AnalyticsEvent{"game_finished",
                                          {{"completed", false}, {"score", 0.0}, {"level", std::string("00003")}}}));
        EXPECT_TRUE(Board().pawnsTrans.empty());
        EXPECT_EQ(Saved().level, 3);
    }
}

TEST_F(LevelEndPanelsTest, LetMeCheckOpensTheBoardAfterItsDelayAndARefusedTapBringsThePanelBack) {
    GetStuck();
    TapOn(*Stuck().buttonLetMeCheckRect);
    EXPECT_FALSE(Level().gameRunning);
    Advance(0.2f);
    EXPECT_TRUE(Level().gameRunning);
    EXPECT_TRUE(Board().actionEnabled);
    EXPECT_FALSE(StuckShown());
    // This tap is refused, and the panel returns with its press flag cleared so its buttons work
    // again.
    TapCell({2, 2});
    Advance(0.7f);
    EXPECT_TRUE(StuckShown());
    EXPECT_FALSE(Stuck().buttonAlreadyPressed);
}

}  // namespace
}  // namespace game
