#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/ui/scroll_rect.h"
#include "game/board/pawn.h"
#include "game/profile/desktop_settings.h"
#include "tests/flows/board_fixture.h"

namespace game {
namespace {

class SettingsInGameTest : public BoardFlowTest {
protected:
    SettingsInGamePanel& Panel() { return *Ui().settingsPanel; }
    bool PanelOpen() { return Panel().node().activeSelf(); }
    void TapSettings() { TapOn(*Ui().settingsButtonGO); }
    void TapPanel(const char* path) { TapOn(*Panel().node().Find(path)); }

    int PawnsHinting() {
        int hinting = 0;
        for (const auto& row : Board().pawnsTrans) {
            for (const engine::Node* pawn : row) {
                const auto* anim = pawn->GetComponentInChildren<engine::Animator>();
                if (anim->CurrentStateName() == "pawn_shakehint") ++hinting;
            }
        }
        return hinting;
    }
};

// Before the top panel has risen, while a move resolves and after the win, the button does nothing.
TEST_F(SettingsInGameTest, TheButtonOpensThePanelOnlyWhileTheBoardWaitsForATap) {
    StartWith([](PlayerData& p) { p.level = 3; });
    TapPlay();
    AwaitLevelStart();
    AwaitFadeEnd();
    ASSERT_FALSE(Board().actionEnabled);
    TapSettings();
    EXPECT_FALSE(PanelOpen()) << "before the rise";

    AwaitBoardOpen();
    const std::vector<CellPos> cells = AcceptedCells();
    ASSERT_FALSE(cells.empty());
    TapCell(cells.front());
    TapSettings();
    EXPECT_FALSE(PanelOpen()) << "during a move";
    EXPECT_TRUE(Level().gameRunning);
    ASSERT_TRUE(SettleMove());
    TapSettings();
    EXPECT_TRUE(PanelOpen());
    EXPECT_FALSE(Level().gameRunning);

    TapPanel("Plate/Resume");
    SetOneTapGoal();
    WinWithATap();
    Ui().ShowInGameSettings();
    EXPECT_FALSE(PanelOpen()) << "after the end";
}

// The panel pauses the level and closes back to it as it was: the same board, moves and open input, no booster
// selected; a tap on the board meanwhile plays nothing.
TEST_F(SettingsInGameTest, ClosingGoesBackToTheLevelExactlyAsItWas) {
    StartWith([](PlayerData& p) {
        p.level = 5;
        p.boostersLocked = {false, false, false};
        p.boosters = {2, 2, 2};
    });
    Play();
    TapBooster(BoosterIndex::Bomb);
    ASSERT_EQ(Level().boosterActivated, static_cast<int>(BoosterIndex::Bomb));
    const auto board = Board().rules.boardState;
    const int moves = Level().nbMoves;
    TapSettings();
    ASSERT_TRUE(PanelOpen());
    EXPECT_EQ(Level().boosterActivated, kNoBooster);
    TapCell(AcceptedCells().front());
    EXPECT_EQ(Board().rules.boardState, board);
    TapPanel("Plate/Close");
    EXPECT_FALSE(PanelOpen());
    EXPECT_TRUE(Level().gameRunning);
    EXPECT_TRUE(Board().actionEnabled);
    EXPECT_EQ(Board().rules.boardState, board);
    EXPECT_EQ(Level().nbMoves, moves);
    EXPECT_EQ(Level().boosterActivated, kNoBooster);
    TapCell(AcceptedCells().front());
    EXPECT_EQ(Level().nbMoves, moves - 1) << "play goes on at once";
}

// Each switch flips its flag at once, in the save file or beside it, and shows its new look; the flip gauge follows
// its switch behind the panel. The desktop has no vibration switch.
TEST_F(SettingsInGameTest, TheSwitchesAreSavedFromInsideALevel) {
    StartWith([](PlayerData& p) {
        p.level = 6;
        p.hapticsOn = true;
        p.hintOn = true;
        p.flipIndicatorOn = false;
    });
    Play();
    TapSettings();
    EXPECT_FALSE(Panel().hapticRow->activeSelf());
    EXPECT_TRUE(Panel().pointerPreviewOnGO->activeSelf());
    EXPECT_FALSE(Panel().lEDsOnGO->activeSelf());
    TapPanel("Plate/PointerPreview");
    EXPECT_FALSE(DesktopSettings::instance->pointerPreviewOn());
    EXPECT_TRUE(Panel().pointerPreviewOffGO->activeSelf());
    TapPanel("Plate/Hint");
    EXPECT_FALSE(Saved().hintOn);
    EXPECT_TRUE(Panel().hintOffGO->activeSelf());
    TapPanel("Plate/FlipIndicator");
    EXPECT_TRUE(Saved().flipIndicatorOn);
    EXPECT_TRUE(Panel().lEDsOnGO->activeSelf());
    EXPECT_TRUE(Ui().flipGaugeGO->activeSelf());
    TapPanel("Plate/FlipIndicator");
    EXPECT_FALSE(Saved().flipIndicatorOn);
    EXPECT_FALSE(Ui().flipGaugeGO->activeSelf());
    TapPanel("Plate/PointerPreview");
    EXPECT_TRUE(DesktopSettings::instance->pointerPreviewOn());
    EXPECT_TRUE(Saved().hapticsOn);
    EXPECT_TRUE(PanelOpen());
}

// Opening stops the hint; it comes back at once when its switch is turned on in the panel, or else only when the
// board next opens after a move.
TEST_F(SettingsInGameTest, TheHintComesBackWithItsSwitchOrAfterTheNextMove) {
    StartWith([](PlayerData& p) {
        p.level = 6;
        p.hintOn = true;
    });
    Play();
    Advance(10.5f);
    ASSERT_EQ(PawnsHinting(), 1);
    TapSettings();
    EXPECT_EQ(PawnsHinting(), 0);
    TapPanel("Plate/Hint");
    TapPanel("Plate/Hint");
    EXPECT_EQ(PawnsHinting(), 1) << "switched back on: at once";
    TapPanel("Plate/Close");

    TapSettings();
    TapPanel("Plate/Close");
    Advance(12);
    EXPECT_EQ(PawnsHinting(), 0) << "closing does not bring it back";
    TapCell(AcceptedCells().front());
    ASSERT_TRUE(SettleMove());
    Advance(10.5f);
    EXPECT_EQ(PawnsHinting(), 1);
}

TEST_F(SettingsInGameTest, TheRulesPageScrollsAndClosesBackToThePanel) {
    StartLevel(2);
    TapSettings();
    TapPanel("Plate/RulesButton");
    ASSERT_TRUE(Panel().rulesGO->activeSelf());
    const auto* scroll = Panel().rulesGO->Find("Plate/View")->GetComponent<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    const auto* view = scroll->node().GetComponent<engine::RectTransform>();
    EXPECT_GT(scroll->content->sizeDelta.y, view->sizeDelta.y) << "more rules than the page shows at once";
    TapOn(*Panel().rulesGO->Find("Plate/CloseRules"));
    EXPECT_FALSE(Panel().rulesGO->activeSelf());
    EXPECT_TRUE(PanelOpen());
    TapSettings();
    EXPECT_FALSE(Panel().rulesGO->activeSelf());
}

// In a standard level the exit loses the level once, however often its question's Leave is pressed: a life gone, the
// level unchanged, one loss told. In a bonus level it pays nothing and leaves the next bonus level as it was.
TEST_F(SettingsInGameTest, TheExitLosesAStandardLevelOnceAndLeavesABonusLevelUnpaid) {
    StartWith([](PlayerData& p) {
        p.level = 8;
        p.lives = 3;
    });
    Play();
    TapSettings();
    TapOn(*Panel().buttonExitLevelRect);
    TapOn(*Ui().leaveConfirmPanel->buttonExitLevelRect);
    TapOn(*Ui().leaveConfirmPanel->buttonExitLevelRect);
    Advance(0.3f);
    EXPECT_FALSE(InLevel());
    EXPECT_EQ(Saved().level, 8);
    EXPECT_EQ(Saved().lives, 2);
    ASSERT_EQ(device.analytics.events.size(), 2u) << "one start, one loss";
    EXPECT_EQ(device.analytics.events[1].name, "game_finished");

    StartWith([](PlayerData& p) {
        p.level = 8;
        p.bonusLevel = 2;
        p.yellowStars = 60;
        p.coins = 100;
    });
    PressBonus();
    AwaitBoardOpen();
    ASSERT_TRUE(Level().bonusLevel());
    ExitThroughSettings();
    EXPECT_FALSE(InLevel());
    EXPECT_EQ(Saved().bonusLevel, 2);
    EXPECT_EQ(Saved().yellowStars, 10);
    EXPECT_EQ(Saved().coins, 100);
}

}  // namespace
}  // namespace game
