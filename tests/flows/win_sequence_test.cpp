#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "game/flow/master.h"
#include "game/haptics/haptic_manager.h"
#include "tests/flows/board_fixture.h"

namespace game {
namespace {

class WinSequenceTest : public BoardFlowTest {
protected:
    // Level 3 with a goal the one tap of WinWithATap meets, and `moves` left for it.
    void StartWithMoves(int moves) {
        StartWith([](PlayerData& p) { p.level = 3; });
        SetOneTapGoal();
        Play();
        Level().nbMoves = moves;
    }
};

// The last token wins the level even with no move left; the end-of-level interface opens 1 + 0.5 + 1 + 0.3 s
// after it, with no star in flight.
TEST_F(WinSequenceTest, AWinWithNoMovesLeftOpensTheEndTwoPointEightSecondsAfterTheLastGoalUnit) {
    StartWithMoves(1);
    SetBoard(kThreeWhites);
    TapCell({0, 1});
    float lastUnit = -1;
    float end = -1;
    for (float t = 0; t < 8 && end < 0; t += kFrame) {
        game->Frame(kFrame);
        if (lastUnit < 0 && !Level().GoalRemaining()) lastUnit = t;
        if (EndPanelShown()) end = t;
        EXPECT_FALSE(ContinueShown());
    }
    ASSERT_GE(lastUnit, 0);
    EXPECT_NEAR(end - lastUnit, 2.8f, 4.5f * kFrame);
    EXPECT_TRUE(FinalShown());
    EXPECT_EQ(Level().newYellowStars, 0);
    EXPECT_EQ(Level().inGameBin->children().size(), 0u);
}

TEST_F(WinSequenceTest, EachMoveLeftAtTheWinFliesAsAYellowStarCountedOnArrival) {
    StartWithMoves(5);
    SetBoard(kThreeWhites);
    TapCell({0, 1});
    std::vector<std::string> movesShown;
    int mostInFlight = 0;
    while (!EndPanelShown()) {
        ASSERT_LT(game->scene().clock.time, 20);
        game->Frame(kFrame);
        if (movesShown.empty() || movesShown.back() != Ui().movesTxt->text) movesShown.push_back(Ui().movesTxt->text);
        int inFlight = 0;
        for (const auto& star : Level().inGameBin->children()) inFlight += star->activeSelf() ? 1 : 0;
        mostInFlight = std::max(mostInFlight, inFlight);
    }
    EXPECT_EQ(movesShown, (std::vector<std::string>{"4", "3", "2", "1", "0"}));
    EXPECT_GE(mostInFlight, 2);  // a star leaves before the one before it has landed
    EXPECT_EQ(Level().newYellowStars, 4);
    EXPECT_EQ(Ui().yellowStarCounterTxt->text, "4");
    EXPECT_EQ(Level().inGameBin->children().size(), 4u);
    for (const auto& star : Level().inGameBin->children()) EXPECT_FALSE(star->activeSelf());
}

// A chain's star and the moves left add up at the win, and the total goes into the profile on the way on.
TEST_F(WinSequenceTest, TheLevelsYellowStarsAreTheChainsStarsAndTheMovesLeft) {
    StartWith([](PlayerData& p) {
        p.level = 3;
        p.newYellowStars = 0;
    });
    Level().goals = {Goal::White};
    Level().goalSubUnits = {0};
    Level().nbByGoal = {10};
    Play();
    Level().nbMoves = 3;
    // Ten blacks turn white and take four whites; their turn back finds nothing and is undone, and the fourteen
    // whites blast: one further generation, one star.
    SetBoard({"000001", "000032", "111123", "323232", "232323", "323230"});
    ASSERT_EQ(Probe({0, 5}).NbGenerations(), 2);
    TapCell({0, 5});
    ASSERT_TRUE(WaitForEndPanel());
    EXPECT_EQ(Level().newYellowStars, 1 + 2);
    TakeWayOn();
    EXPECT_EQ(Saved().yellowStars, 3);
}

// A star in flight when the level is left goes with the level's container, uncounted and unsaved. The screen's
// exit waits for the board to wait for a tap, by when the stars have landed, so the flow is asked directly.
TEST_F(WinSequenceTest, AStarStillFlyingWhenTheLevelIsLeftAddsNothing) {
    StartWith([](PlayerData& p) { p.level = 3; });
    Play();
    SetBoard({"000001", "000032", "111123", "323232", "232323", "323230"});
    TapCell({0, 5});
    while (Level().inGameBin->children().empty()) {
        ASSERT_LT(game->scene().clock.time, 10);
        game->Frame(kFrame);
    }
    Master::instance->ExitLevel();
    Advance(2);
    EXPECT_EQ(Level().newYellowStars, 0);
    EXPECT_EQ(Saved().newYellowStars, 0);
    EXPECT_EQ(Saved().yellowStars, 0);
    EXPECT_TRUE(Level().inGameBin->children().empty());
}

// The success pulse, and the sound that goes with it, come as the particles burst, not before.
TEST_F(WinSequenceTest, TheSuccessPulseComesWithTheParticles) {
    for (const int moves : {1, 5}) {
        SCOPED_TRACE(moves);
        StartWithMoves(moves);
        double pulsedAt = -1;
        bool particlesOnAtPulse = false;
        const engine::Subscription pulses = HapticManager::instance->pulsed.Subscribe([&](HapticIntensity pulse) {
            if (pulse != HapticIntensity::Success) return;
            pulsedAt = game->scene().clock.time;
            particlesOnAtPulse = Ui().winParticles->activeSelf();
        });
        SetBoard(kThreeWhites);
        TapCell({0, 1});
        double wonAt = -1;
        for (float t = 0; t < 12 && !EndPanelShown(); t += kFrame) {
            game->Frame(kFrame);
            if (wonAt < 0 && !Level().GoalRemaining()) wonAt = game->scene().clock.time;
        }
        ASSERT_GE(wonAt, 0);
        EXPECT_TRUE(particlesOnAtPulse);
        EXPECT_NEAR(pulsedAt - wonAt, 1.0, 2.5 * kFrame);
    }
}

// Won with 11 moves left and tapped through: a tap after the win lands every star at once and opens the end panel
// with its count over, with the totals and the save of a player who waits; well within 3 s of the winning tap.
TEST_F(WinSequenceTest, ATapAfterTheWinSkipsToTheWaysOnWithTheSameStarsAndSave) {
    const auto winWith11Left = [this] {
        std::filesystem::remove(device.savePath());  // both runs from the same new profile
        StartWith([](PlayerData& p) {
            p.level = 8;
            p.lives = 5;
            p.redStars = 40;
            p.firstTry = true;
        });
        SetOneTapGoal();
        Play();
        Level().nbMoves = 12;
        SetBoard(kThreeWhites);
        TapCell({0, 1});
    };
    struct End {
        std::int32_t yellowStars;
        std::string counter;
        std::string counterState;  // gone out, as after a wait
        float counterTime;
        std::string moves;
        std::int32_t redStars;
        PlayerData saved;
    };
    const auto end = [this] {
        return End{Level().newYellowStars, Ui().yellowStarCounterTxt->text,
                   std::string(Ui().yellowStarCounterAnim->CurrentStateName()),
                   std::min(Ui().yellowStarCounterAnim->NormalizedTime(), 1.0f), Ui().movesTxt->text,
                   Ui().finalPanel->localRedStars, Saved()};
    };

    winWith11Left();
    const double waitedFrom = game->scene().clock.time;
    ASSERT_TRUE(WaitForEndPanel());
    AwaitWayOn();
    const double waited = game->scene().clock.time - waitedFrom;
    const End waitedEnd = end();
    EXPECT_EQ(waitedEnd.yellowStars, 11);

    winWith11Left();
    const double tappedFrom = game->scene().clock.time;
    int taps = 0;
    while (!(FinalShown() && Ui().finalPanel->nextButtonGO->activeSelf())) {
        ASSERT_LT(game->scene().clock.time - tappedFrom, 20);
        TapOn(*UIManager::instance->inGameUI);
        ++taps;
        Advance(0.25f);
    }
    const double tapped = game->scene().clock.time - tappedFrom;
    const End tappedEnd = end();
    EXPECT_EQ(tappedEnd.yellowStars, waitedEnd.yellowStars);
    EXPECT_EQ(tappedEnd.counter, waitedEnd.counter);
    EXPECT_EQ(tappedEnd.counterState, "yellowstarcounter_goout");
    EXPECT_EQ(tappedEnd.counterState, waitedEnd.counterState);
    EXPECT_FLOAT_EQ(tappedEnd.counterTime, waitedEnd.counterTime);
    EXPECT_EQ(tappedEnd.moves, "0");
    EXPECT_EQ(tappedEnd.redStars, waitedEnd.redStars);
    EXPECT_EQ(tappedEnd.saved, waitedEnd.saved);
    EXPECT_TRUE(Ui().winParticles->activeSelf());
    for (const auto& star : Level().inGameBin->children()) EXPECT_FALSE(star->activeSelf());
    EXPECT_LE(tapped, 3.0) << "waited " << waited << " s; tapped " << taps << " times";
    RecordProperty("WaitedSeconds", std::to_string(waited));
    RecordProperty("TappedThroughSeconds", std::to_string(tapped));
    TakeWayOn();
    EXPECT_FALSE(InLevel());
}

}  // namespace
}  // namespace game
