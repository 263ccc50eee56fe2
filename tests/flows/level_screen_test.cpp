/*
 * Checks what the level screen shows during play: the comment on a blast, the flip gauge, the goal
 * counters and the stars a chain wins. The table tests hand chosen values straight to the screen's
 * own methods and read back texts, colours and active flags, while the chain test taps a prepared
 * board and waits for the move to settle. Rows of a table share one started level, so what one row
 * saves or shows is still there for the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "game/interface/message_manager.h"
#include "game/rules/goal_info.h"
#include "game/scene/scene_values.h"
#include "tests/flows/board_fixture.h"

namespace game {
namespace {

TEST_F(BoardFlowTest, CommentsNameTheBlastsSizeAndACleanBlastBanksARedStar) {
    struct Case {
        bool clean;
        int pawns;
        const char* comment;  // nullptr: none shows
        bool redStar;
    };
    // Rows sit on the edges of the size ranges: 6 shows nothing, 7 to 9 Nice!, 10 Wow!, 15 to 19
    // Great!, 20 Superb!. A clean blast reads Clean! at 3 and at 25 alike, so cleanness comes
    // before size.
    const Case cases[] = {
        {false, 6, nullptr, false}, {false, 7, "Nice!", false},  {false, 9, "Nice!", false},
        {false, 10, "Wow!", false}, {false, 15, "Great!", false}, {false, 19, "Great!", false},
        {false, 20, "Superb!", false}, {true, 3, "Clean!", true}, {true, 25, "Clean!", true},
    };
    StartLevel(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pawns);
        // Stars add up from row to row, so each row is checked by the difference it makes.
        const int redStars = Saved().redStars;
        Ui().ShowComment(c.clean, c.pawns);
        EXPECT_EQ(Ui().commentGO->activeSelf(), c.comment != nullptr);
        if (c.comment != nullptr) {
            EXPECT_EQ(Ui().commentTxt->text, c.comment);
            EXPECT_EQ(Ui().plusOneRedStarGO->activeSelf(), c.redStar);
        }
        EXPECT_EQ(Saved().redStars, redStars + (c.redStar ? 1 : 0));
        Advance(1.55f);
        EXPECT_FALSE(Ui().commentGO->activeSelf());
    }
}

TEST_F(BoardFlowTest, AnEarlierCommentHidesTheBubbleAtItsOwnTime) {
    StartLevel(5);
    Ui().ShowComment(false, 10);
    Advance(1);
    Ui().ShowComment(false, 20);
    // This is 1.55 s after the first comment but 0.55 s after the second, whose arrival did not
    // cancel the first one's hiding.
    Advance(0.55f);
    EXPECT_FALSE(Ui().commentGO->activeSelf());
}

TEST_F(BoardFlowTest, TheFlipGaugeCountsTheGenerationOnThreeFixedDots) {
    struct Case {
        int generation;
        int inGeneration;
        int lit;  // dots on, from the first
    };
    // Generation 1 starts with three dots lit and adds its own count: 3 + 2 lights 5, and 3 + 9 is
    // held at 7.
    const Case cases[] = {{0, 0, 0}, {0, 3, 3}, {0, 7, 7}, {1, 0, 3}, {1, 2, 5}, {2, 4, 7}, {1, 9, 7}};
    StartLevel(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.generation << "/" << c.inGeneration);
        Ui().UpdateFlipGauge(c.generation, c.inGeneration);
        for (std::size_t i = 0; i < InGameUI::kFlipGaugeDots; ++i) {
            const engine::Color expected =
                static_cast<int>(i) < c.lit ? Ui().flipGaugeDotsColorOn[i] : Ui().flipGaugeDotsColorOff[i];
            EXPECT_EQ(Ui().flipGaugeDotImg[i]->color, expected) << i;
        }
    }
}

TEST_F(BoardFlowTest, GoalCountersShowTheLevelsGoalsAndTickWhenDone) {
    StartWith([](PlayerData& p) { p.level = 5; });
    // The three lists run in parallel by goal, and are filled before Play so the counters are
    // built from them; a sub unit of 0 shows no badge.
    Level().goals = {Goal::Blue, Goal::GroupBlackWhiteBlueOrange};
    Level().goalSubUnits = {0, 12};
    Level().nbByGoal = {2, 1};
    Play();
    EXPECT_TRUE(Ui().goalCounters.goalCounterTrans[1]->activeSelf());
    EXPECT_FALSE(Ui().goalCounters.goalCounterTrans[2]->activeSelf());
    EXPECT_FALSE(Ui().goalCounters.goalCounterTrans[3]->activeSelf());
    EXPECT_EQ(Ui().goalCounters.goalCounterTxt[0]->text, "2");
    EXPECT_FALSE(Ui().goalCounters.goalCounterSubUnits[0]->activeSelf());
    ASSERT_TRUE(Ui().goalCounters.goalCounterSubUnits[1]->activeSelf());
    EXPECT_EQ(Ui().goalCounters.goalCounterSubUnitsTxt[1]->text, "12");

    Level().CollectToken(0, 1);
    EXPECT_EQ(Ui().goalCounters.goalCounterTxt[0]->text, "1");
    EXPECT_EQ(Ui().goalCounterAnim[0]->CurrentStateName(), "bonusstar_bump");
    Level().CollectToken(0, 1);
    EXPECT_FALSE(Ui().goalCounters.goalCounterTxt[0]->node().activeSelf());
    EXPECT_TRUE(Ui().goalCounters.goalCounterTick[0]->activeSelf());

    // The group goal's text says "10+" whatever its badge says.
    Ui().GoalInfo(1);
    EXPECT_EQ(MessageManager::instance->messageTxt->text, "Blast groups of 10+ stones");
}

// A goal of two colours shows both, half and half, so black or white never reads as blue or orange.
TEST_F(BoardFlowTest, APairsGoalShowsBothItsColoursAndASingleColourShowsOne) {
    struct Case {
        Goal goal;
        int whole, half;  // pawn colours; -1: no half
    };
    const std::vector<Case> cases = {
        {Goal::BlackWhite, 0, 1},      {Goal::BlueOrange, 2, 3}, {Goal::GroupBlackWhite, 0, 1},
        {Goal::GroupBlueOrange, 2, 3}, {Goal::Black, 0, -1},     {Goal::GroupOrange, 3, -1},
    };
    StartWith([](PlayerData& p) { p.level = 5; });
    Play();
    GoalCounterSlots& slots = Ui().goalCounters;
    for (const Case& c : cases) {
        SCOPED_TRACE(GoalInfo(c.goal).text);
        // The group goals are told apart by their place in the enum, from GroupBlack on, and get a
        // sub unit of 10.
        slots.Show({c.goal}, {c.goal >= Goal::GroupBlack ? 10 : 0}, {5});
        EXPECT_EQ(slots.goalCounterImg[0]->color, scene::kPawnColors[c.whole]);
        ASSERT_EQ(slots.goalCounterHalfImg[0]->node().activeSelf(), c.half >= 0);
        if (c.half < 0) continue;
        EXPECT_EQ(slots.goalCounterHalfImg[0]->color, scene::kPawnColors[c.half]);
        // The half's name is the whole picture's name plus a suffix, so the suffix must be found
        // exactly where the whole name ends.
        EXPECT_EQ(slots.goalCounterHalfImg[0]->sprite.find("_right"), slots.goalCounterImg[0]->sprite.size())
            << "the right half of the same picture";
    }
}

TEST_F(BoardFlowTest, EachFurtherGenerationOfAChainWinsAYellowStar) {
    StartLevel(5);
    // Ten blacks turn white, take the four whites below, turn black again and find no more. The black pawn
    // left in the corner keeps the blast from being clean.
    SetBoard({"000001", "000032", "111123", "323232", "232323", "323230"});
    const MoveResult move = Probe({0, 5});
    EXPECT_EQ(move.group.Size(), 14);
    EXPECT_EQ(move.NbGenerations(), 2);
    EXPECT_TRUE(move.lastFlipCancelled);
    TapCell({0, 5});
    ASSERT_TRUE(SettleMove());
    // Two generations win one star: the first earns none, and neither does the cancelled flip.
    EXPECT_EQ(Level().newYellowStars, 1);
    EXPECT_EQ(Ui().yellowStarCounterTxt->text, "1");
    EXPECT_EQ(Ui().commentTxt->text, "Wow!");
}

}  // namespace
}  // namespace game
