#include <gtest/gtest.h>

#include "game/flow/ui_manager.h"
#include "game/menus/main_ui.h"
#include "tests/flows/board_fixture.h"

namespace game {
namespace {

class KeptWinTest : public BoardFlowTest {
protected:
    // Level 8 won from 4 lives, with 7 yellow stars and one for each move left, up to the "Level complete" panel.
    void WinLevel8() {
        StartWith([](PlayerData& p) {
            p.level = 8;
            p.lives = 4;
            p.redStars = 14;
            p.yellowStars = 0;
            p.firstTry = false;
        });
        SetOneTapGoal();
        PressPlay();
        LevelManager::instance->newYellowStars = 7;
        stars = 7 + LevelManager::instance->nbMoves - 1;  // each move left a star at the win
        WinWithATap();
        ASSERT_TRUE(EndPanelShown());
    }

    int stars = 0;
};

// Closing the game on the "Level complete" panel loses nothing: the next start is where the way on leads.
TEST_F(KeptWinTest, AGameClosedOnTheWinPanelStartsAsIfTheWayOnHadBeenTapped) {
    WinLevel8();
    TakeWayOn(ScreenIndex::Home);
    const PlayerData tapped = Saved();
    EXPECT_EQ(tapped.level, 9);

    WinLevel8();
    const PlayerData atTheWin = Saved();
    EXPECT_EQ(atTheWin.level, 9);
    EXPECT_EQ(atTheWin.lives, 4);  // the life spent at the start is back
    EXPECT_EQ(atTheWin.newYellowStars, stars);
    EXPECT_EQ(atTheWin.redStars, 15);
    EXPECT_TRUE(atTheWin.firstTry);
    EXPECT_FALSE(atTheWin.boostersLocked->at(0));

    Start();  // the game closed on the panel, and started again
    EXPECT_TRUE(UIManager::instance->mainUI->activeSelf());
    EXPECT_EQ(PlayDataSP::instance->data(), tapped);
    EXPECT_EQ(Saved(), tapped);
}

// The win is settled once: the way on tapped after the kept win adds nothing twice.
TEST_F(KeptWinTest, TheWayOnAfterAKeptWinCountsTheWinOnce) {
    WinLevel8();
    TakeWayOn(ScreenIndex::Ranks);  // the yellow stars wait for the home tab
    const PlayerData saved = Saved();
    EXPECT_EQ(saved.level, 9);
    EXPECT_EQ(saved.lives, 4);
    EXPECT_EQ(saved.redStars, 15);
    EXPECT_EQ(saved.newYellowStars, stars);
    EXPECT_EQ(PlayDataSP::instance->data(), saved);
}

}  // namespace
}  // namespace game
