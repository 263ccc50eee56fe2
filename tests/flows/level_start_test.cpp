/*
 * Checks the opening of a level: the top panel bumps and rises, and the board accepts taps once it
 * is up. Open starts a level and steps it frame by frame to note both moments, which the first
 * test compares with the scene's timing constants. The second test taps the board throughout the
 * rise and checks that nothing is played until input opens.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "game/scene/screen_values.h"
#include "tests/flows/board_fixture.h"

namespace game {
namespace {

// From the level's start: when the panel's bump began, and when the board first took taps.
struct Opening {
    // -1 stands for not seen yet; the frame loop relies on it to record just the first frame of
    // each event.
    float bump = -1;
    float input = -1;
};

class LevelStartTest : public BoardFlowTest {
protected:
    Opening Open(int level) {
        StartWith([level](PlayerData& p) {
            p.level = level;
            p.lives = 5;
        });
        TapPlay();
        AwaitLevelStart();
        const engine::Node& panel = Ui().topPanelRect->node();
        Opening seen;
        for (float t = 0; t < 3 && seen.input < 0; t += kFrame) {
            // t is the time at which this frame began, so a noted moment can lie a frame early;
            // the checks allow a few frames.
            game->Frame(kFrame);
            if (seen.bump < 0 && panel.localScale.y != 1) seen.bump = t;
            if (Board().actionEnabled) seen.input = t;
        }
        return seen;
    }
};

TEST_F(LevelStartTest, TheBumpStartsAtOnceBeforeLevelFiveAndASecondLaterFromThere) {
    struct Case {
        int level;
        float bumpWait;
    };
    const Case cases[] = {{2, 0}, {3, 0}, {5, 1}, {6, 1}, {12, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const Opening seen = Open(c.level);
        EXPECT_NEAR(seen.bump, c.bumpWait, 2.5f * kFrame);
        // Input opens when the rise ends: the level's own wait, then the panel's initial wait,
        // then its movement.
        const float rise = c.bumpWait + scene::kTopPanelAnimInitialWait + scene::kTopPanelAnimDuration;
        EXPECT_NEAR(seen.input, rise, 3.5f * kFrame);
        EXPECT_FLOAT_EQ(Ui().topPanelRect->anchoredPosition.y, InGameUI::kTopPanelFinalY);
        EXPECT_TRUE(Ui().boostersGO->activeSelf());
    }
}

TEST_F(LevelStartTest, NoTapReachesTheBoardBeforeThePanelHasRisen) {
    StartWith([](PlayerData& p) {
        p.level = 6;
        p.flipIndicatorOn = true;
    });
    TapPlay();
    AwaitLevelStart();
    const auto before = Board().rules.boardState;
    EXPECT_FLOAT_EQ(Ui().topPanelRect->anchoredPosition.y, scene::kTopPanelInitialY);
    EXPECT_FALSE(Ui().boostersGO->activeSelf());
    EXPECT_FALSE(Ui().flipGaugeGO->activeSelf());
    EXPECT_FALSE(Ui().yellowStarCounterGO->activeSelf());
    while (!Board().actionEnabled) {
        for (const CellPos cell : AcceptedCells()) {
            // A tap earlier in this pass may have let input open; one more would then be played
            // and spoil the comparison.
            if (Board().actionEnabled) break;
            TapCell(cell);
        }
        ASSERT_LT(game->scene().clock.time, 5);
    }
    EXPECT_EQ(Board().rules.boardState, before);
    EXPECT_EQ(Level().nbMoves, Level().data.nbMoves);
    EXPECT_TRUE(Ui().flipGaugeGO->activeSelf());

    // The yellow star counter comes in a quarter second later; the first tap then plays.
    Advance(0.3f);
    EXPECT_TRUE(Ui().yellowStarCounterGO->activeSelf());
    EXPECT_EQ(Ui().yellowStarCounterAnim->CurrentStateName(), "yellowstarcounter_comein");
    TapCell(AcceptedCells().front());
    EXPECT_EQ(Level().nbMoves, Level().data.nbMoves - 1);
}

}  // namespace
}  // namespace game
