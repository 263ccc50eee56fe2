#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "game/interface/leave_confirm_panel.h"
#include "tests/flows/board_fixture.h"

namespace game {
namespace {

class LeaveConfirmTest : public BoardFlowTest {
protected:
    LeaveConfirmPanel& Question() { return *Ui().leaveConfirmPanel; }
    const engine::Node& Stay() { return *Question().node().Find("Plate/StayInLevel"); }
    const engine::Node& Leave() { return *Question().buttonExitLevelRect; }

    void StartOn3(bool infiniteLives = false, bool missionsOpen = false) {
        StartWith([infiniteLives, missionsOpen](PlayerData& p) {
            p.level = 3;
            p.redStars = missionsOpen ? 30 : 0;
            p.achievementsLocked = !missionsOpen;
            p.lives = 4;
            p.coins = 600;
            p.infiniteLifeOn = infiniteLives;
            p.infiniteLifeRefTime = DateTime{testing_support::kMondayAfternoon, kDateTimeLocal};
            p.infiniteLifeDuration = 60;
        });
    }

    void OpenPause() {
        Play();
        TapOn(*Ui().settingsButtonGO);
        ASSERT_TRUE(Ui().settingsPanel->node().activeSelf());
    }

    void GetStuck() {
        Play();
        SetBoard(kStuck);
        ASSERT_TRUE(StuckShown());
    }

    int Losses() const {
        int losses = 0;
        for (const engine::AnalyticsEvent& event : device.analytics.events) losses += event.name == "game_finished";
        return losses;
    }
};

// From the pause panel, the continue panel's exit and the stuck panel's: the question, in the game's look with
// thumb-sized buttons, in place of the panel's plate; Stay goes back to the panel as it was, with the life and the
// level; Leave leaves as the exit did, once.
TEST_F(LeaveConfirmTest, TheExitAsksFirstStayGoesBackAndLeaveLeavesOnce) {
    struct Case {
        const char* name;
        std::function<void()> reach;
        std::function<const LevelPanel&()> panel;
    };
    const Case cases[] = {
        {"pause", [this] { OpenPause(); }, [this]() -> const LevelPanel& { return *Ui().settingsPanel; }},
        {"out of moves", [this] { RunOutOfMoves(); }, [this]() -> const LevelPanel& { return *Ui().continuePanel; }},
        {"stuck", [this] { GetStuck(); }, [this]() -> const LevelPanel& { return *Ui().stuckPanel; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartOn3();
        c.reach();
        const LevelPanel& panel = c.panel();
        const int lives = Saved().lives;
        const engine::Node& plate = *panel.buttonExitLevelRect->parent();
        TapOn(*panel.buttonExitLevelRect);
        ASSERT_TRUE(Question().IsOpen());
        EXPECT_FALSE(plate.activeSelf()) << "the asking panel's plate steps aside";
        EXPECT_EQ(Question().node().Find("Plate/Title")->GetComponent<engine::Text>()->text, "Leave the level?");
        EXPECT_EQ(Question().node().Find("Plate/Text")->GetComponent<engine::Text>()->text, "You lose a life.");
        for (const engine::Node* button : {&Stay(), &Leave()}) {
            const engine::Rect r = button->GetComponent<engine::RectTransform>()->DrawnRect();
            EXPECT_GE(std::min(r.width, r.height), 120) << button->name;
        }
        TapOn(Stay());
        Advance(0.3f);
        EXPECT_FALSE(Question().IsOpen());
        EXPECT_TRUE(panel.node().activeSelf());
        EXPECT_TRUE(plate.activeSelf()) << "and comes back";
        EXPECT_TRUE(InLevel());
        EXPECT_EQ(Losses(), 0);
        EXPECT_EQ(Saved().lives, lives);

        TapOn(*panel.buttonExitLevelRect);
        TapOn(Leave());
        TapOn(Leave());
        EXPECT_TRUE(InLevel()) << "Leave acts once its button has bumped";
        Advance(0.3f);
        EXPECT_FALSE(InLevel());
        EXPECT_FALSE(Question().IsOpen());
        EXPECT_EQ(Losses(), 1);
        EXPECT_EQ(Saved().lives, lives);
        EXPECT_EQ(Saved().level, 3);
        EXPECT_TRUE(plate.activeSelf()) << "ready for the next time the panel opens";
    }
}

// A bonus level took no life, and infinite lives give the spent one back: both leave at once.
TEST_F(LeaveConfirmTest, ALevelThatLosesNoLifeLeavesAtOnce) {
    const struct {
        const char* name;
        std::function<void()> start;
    } cases[] = {
        {"bonus level",
         [this] {
             StartWith([](PlayerData& p) {
                 p.level = 8;
                 p.yellowStars = 60;
             });
             PressBonus();
             AwaitBoardOpen();
             TapOn(*Ui().settingsButtonGO);
         }},
        {"infinite lives",
         [this] {
             StartOn3(true);
             OpenPause();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.start();
        ASSERT_TRUE(Ui().settingsPanel->node().activeSelf());
        TapOn(*Ui().settingsPanel->buttonExitLevelRect);
        EXPECT_FALSE(Question().IsOpen());
        Advance(0.3f);
        EXPECT_FALSE(InLevel());
    }
}

// The window's close button in the middle of a level asks the same: Stay keeps the game open and playing, Leave
// leaves the level and lets the window close. Elsewhere, and once the level is won, it closes at once.
TEST_F(LeaveConfirmTest, ClosingTheWindowMidLevelAsksTheSame) {
    StartOn3();
    EXPECT_TRUE(game->CloseRequested()) << "on the home tab";
    Play();
    EXPECT_FALSE(game->CloseRequested());
    ASSERT_TRUE(Question().IsOpen());
    TapOn(Stay());
    EXPECT_FALSE(Question().IsOpen());
    EXPECT_FALSE(game->CloseConfirmed());
    const int moves = Level().nbMoves;
    TapCell(AcceptedCells().front());
    EXPECT_EQ(Level().nbMoves, moves - 1) << "play goes on";
    ASSERT_TRUE(SettleMove());

    EXPECT_FALSE(game->CloseRequested());
    TapOn(Leave());
    EXPECT_FALSE(game->CloseConfirmed());
    Advance(0.3f);
    EXPECT_TRUE(game->CloseConfirmed());
    EXPECT_EQ(Losses(), 1) << "left as the exit leaves";
    EXPECT_FALSE(InLevel());
}

// On infinite lives the window's close button leaves the level as the pause panel's exit does, then closes: the life
// spent at the start comes back and the moves played count for the missions, in the same save either way.
TEST_F(LeaveConfirmTest, ClosingTheWindowOnInfiniteLivesLeavesAsTheExitDoes) {
    const struct {
        const char* name;
        std::function<void()> leave;
    } ways[] = {
        {"pause panel's exit", [this] { ExitThroughSettings(); }},
        {"window's close button", [this] { EXPECT_TRUE(game->CloseRequested()); }},
    };
    std::vector<PlayerData> saves;
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        std::filesystem::remove(device.savePath());  // each way from the same new profile
        StartOn3(true, true);
        Play();
        EXPECT_EQ(Saved().lives, 3);
        TapCell(AcceptedCells().front());
        ASSERT_TRUE(SettleMove());
        way.leave();
        EXPECT_FALSE(Question().IsOpen());
        EXPECT_FALSE(InLevel());
        EXPECT_EQ(Losses(), 1);
        const PlayerData saved = Saved();
        EXPECT_EQ(saved.lives, 4);
        EXPECT_GT(saved.allTimeAchievementValue->at(static_cast<std::size_t>(AllTimeObjectives::Pawn)), 0);
        saves.push_back(saved);
    }
    EXPECT_EQ(saves[0], saves[1]);
}

// A win that lands behind the question takes it away: the level is kept, and closing no longer costs anything.
TEST_F(LeaveConfirmTest, AWinBehindTheQuestionClosesIt) {
    StartOn3();
    SetOneTapGoal();
    Play();
    SetBoard(kThreeWhites);
    TapCell({0, 1});
    EXPECT_FALSE(game->CloseRequested());
    ASSERT_TRUE(Question().IsOpen());
    ASSERT_TRUE(WaitForEndPanel());
    EXPECT_FALSE(Question().IsOpen());
    EXPECT_TRUE(game->CloseRequested());
    EXPECT_FALSE(game->CloseConfirmed());
}

// Leave pressed a moment before the last goal is met goes nowhere: the win stands, the level is not left, and the
// press is gone for good.
TEST_F(LeaveConfirmTest, ALeaveJustBeforeTheWinLeavesNothing) {
    StartOn3();
    SetOneTapGoal();
    Play();
    ASSERT_FALSE(game->CloseRequested());
    TapOn(Leave());
    Level().CollectToken(0, 3);  // the last token lands while Leave's bump shows
    Advance(0.3f);
    EXPECT_FALSE(game->CloseConfirmed());
    EXPECT_EQ(Losses(), 0);
    EXPECT_TRUE(InLevel());
    ASSERT_TRUE(WaitForEndPanel());
    EXPECT_EQ(Saved().level, 4) << "the win is kept";

    // Nor does that press wait to act on the next question.
    TakeWayOn();
    Play();
    ASSERT_FALSE(game->CloseRequested());
    Advance(0.5f);
    EXPECT_TRUE(Question().IsOpen());
    EXPECT_FALSE(game->CloseConfirmed());
    EXPECT_TRUE(InLevel());
}

}  // namespace
}  // namespace game
