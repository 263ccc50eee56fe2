/*
 * Presses Escape in many situations and checks that it acts on whatever is on top. The first test
 * runs a table of cases, each with a function that brings a panel up, one that tells whether it is
 * up, and one that checks what follows its closing. The second covers a level with no panel open,
 * and the end of a level. Panels are reached through taps and profile values, so every case begins
 * by starting the game afresh.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/interface/leave_confirm_panel.h"
#include "game/menus/ranking_menu.h"
#include "tests/flows/board_fixture.h"

namespace game {
namespace {

class EscapeKeyTest : public BoardFlowTest {
protected:
    // The key press is only put into the scene's input; the frame is what lets the game respond to
    // it.
    void PressEscape() {
        game->scene().input.PressKey(engine::Key::Escape);
        game->Frame(kFrame);
    }

    // The ranking is locked exactly when there are no red stars, so StartOn(5) locks it and
    // StartOn(12, 60, 1) opens it.
    void StartOn(int level, std::int32_t redStars = 0, std::int32_t rankIndex = 0) {
        StartWith([=](PlayerData& p) {
            p.level = level;
            p.lives = 5;
            p.redStars = redStars;
            p.rankIndex = rankIndex;
            p.rankingLocked = redStars == 0;
        });
    }

    SettingsInGamePanel& Pause() { return *Ui().settingsPanel; }
    bool PauseOpen() { return Pause().node().activeSelf(); }
    void OpenPause() {
        TapOn(*Ui().settingsButtonGO);
        ASSERT_TRUE(PauseOpen());
    }
    bool CatcherShown() const { return TutoManager::instance->panelCatchTouch->activeInHierarchy(); }
    // Steps frame by frame for up to 5 seconds of game time and stops as soon as the catcher
    // shows, so the test does not depend on the exact delay.
    void AwaitCatcher() {
        for (float t = 0; t < 5 && !CatcherShown(); t += kFrame) game->Frame(kFrame);
        ASSERT_TRUE(CatcherShown());
    }
};

// Each panel that can be on top, reached as a player reaches it: Escape closes it as its close button, or the tap it
// waits for, would, and what lay under it comes back.
TEST_F(EscapeKeyTest, EscapeClosesThePanelOnTop) {
    // The functions run in the order reach, onTop, Escape, onTop, after. They capture the fixture
    // rather than any panel, because each reach replaces the game and its panels with it.
    struct Case {
        const char* name;
        std::function<void()> reach;
        std::function<bool()> onTop;
        std::function<void()> after;
    };
    const Case cases[] = {
        {"the pause panel",
         [this] {
             StartLevel(6);
             OpenPause();
         },
         [this] { return PauseOpen(); },
         [this] {
             EXPECT_TRUE(Level().gameRunning);
             EXPECT_TRUE(InLevel());
         }},
        {"its rules page",
         [this] {
             StartLevel(6);
             OpenPause();
             TapOn(*Pause().node().Find("Plate/RulesButton"));
         },
         [this] { return Pause().rulesGO->activeSelf(); },
         [this] { EXPECT_TRUE(PauseOpen()); }},
        {"the question before leaving",
         [this] {
             StartLevel(6);
             OpenPause();
             TapOn(*Pause().buttonExitLevelRect);
         },
         [this] { return Ui().leaveConfirmPanel->IsOpen(); },
         [this] {
             // The pause panel is checked only after this wait, which gives the question time to
             // go away.
             Advance(0.3f);
             EXPECT_TRUE(PauseOpen());
             EXPECT_TRUE(InLevel());
         }},
        {"a tip",
         [this] {
             StartOn(5);
             TapOn(*HomeMenu::instance->playButtonRect);
         },
         [] { return FadeManager::instance->tipsOn; },
         [this] {
             AwaitLevelStart();
             EXPECT_TRUE(InLevel());
         }},
        {"an information screen",
         [this] {
             StartOn(4);
             PressPlay();
             AwaitCatcher();
         },
         [this] { return TutoManager::instance->canvasGO->activeSelf(); },
         [this] {
             // The board does not take actions at once after the screen closes, so this waits up
             // to 3 seconds for it.
             for (float t = 0; t < 3 && !Board().actionEnabled; t += kFrame) game->Frame(kFrame);
             EXPECT_TRUE(Board().actionEnabled) << "the top panel rose and the level opened";
         }},
        {"a panel of the lesson",
         [this] {
             StartOn(1);
             AwaitCatcher();
         },
         [] { return TutoManager::instance->infoPanels[0]->activeSelf() && !TutoManager::instance->infoPanels[1]->activeSelf(); },
         [] { EXPECT_TRUE(TutoManager::instance->infoPanels[1]->activeSelf()) << "the lesson goes on"; }},
        {"a reward",
         [this] {
             // With 60 red stars and rank index 1 the first reward can be claimed; its saved state
             // must then read 1.
             StartOn(12, 60, 1);
             MainUI::instance->BottomButton(static_cast<int>(ScreenIndex::Ranks));
             TapOn(*RankingMenu::instance->getButtons[0]);
         },
         [this] { return RewardShown(); },
         [this] { EXPECT_EQ(Saved().rankingRewardState->at(0), 1); }},
        {"a new rank",
         [this] { StartOn(12, 210, 2); },
         [] { return RankingMenu::instance->newRankUnlockedPanel->activeSelf(); },
         [] { EXPECT_EQ(MainUI::instance->tab, static_cast<int>(ScreenIndex::Home)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.reach();
        // A failed ASSERT inside a reach helper leaves only that helper, so this check is what
        // stops the test before Escape is pressed on the wrong screen.
        ASSERT_TRUE(c.onTop());
        PressEscape();
        EXPECT_FALSE(c.onTop());
        c.after();
    }
}

// In a level with no panel open, Escape pauses it; over the level's end panels it does nothing.
TEST_F(EscapeKeyTest, InALevelEscapeOpensThePauseOnlyWhereTheSettingsButtonWould) {
    StartLevel(6);
    PressEscape();
    EXPECT_TRUE(PauseOpen());
    EXPECT_FALSE(Level().gameRunning);
    // The same key now closes what it opened, since the pause panel has become the one on top.
    PressEscape();
    EXPECT_FALSE(PauseOpen());

    // Out of moves, the offer to continue is up. Escape must neither dismiss it nor open the pause
    // over it.
    StartOn(3);
    RunOutOfMoves();
    PressEscape();
    EXPECT_TRUE(ContinueShown());
    EXPECT_FALSE(PauseOpen());
}

}  // namespace
}  // namespace game
