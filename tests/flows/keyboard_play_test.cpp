#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/world/camera.h"
#include "game/board/pointer_preview.h"
#include "game/menus/achievements_menu.h"
#include "game/menus/home_menu.h"
#include "game/menus/main_ui.h"
#include "tests/flows/keyboard_fixture.h"

namespace game {
namespace {

bool Under(const engine::Node* node, const engine::Node& ancestor) {
    for (; node != nullptr; node = node->parent()) {
        if (node == &ancestor) return true;
    }
    return false;
}

// From the home tab to the next level's home tab, by Tab, Enter and the arrows alone: the play button, the tip,
// every move on its cell, the count skipped and the way on.
TEST_F(KeyboardFlowTest, AKeyboardPlaysALevelFromTheHomeTabToItsWin) {
    StartWith([](PlayerData& p) {
        p.level = 6;
        p.lives = 5;
    });
    Level().goals = {Goal::BlackWhiteBlueOrange};
    Level().goalSubUnits = {0};
    Level().nbByGoal = {12};
    PressButton(*HomeMenu::instance->playButtonRect);
    if (FadeManager::instance->tipsOn) EnterWhenAsked(*FadeManager::instance->canvasGO);
    AwaitLevelStart();
    ASSERT_TRUE(InLevel());
    for (float t = 0; !Board().TakesTaps(); t += kFrame) {
        ASSERT_LT(t, 5) << "the board never opened";
        game->Frame(kFrame);
    }
    for (int moves = 0; !EndPanelShown(); ++moves) {
        ASSERT_LT(moves, 12) << "the level should be won by now";
        const std::vector<CellPos> cells = AcceptedCells();
        ASSERT_FALSE(cells.empty());
        const std::int32_t before = Level().nbMoves;
        EnterOn(cells.back());
        EXPECT_EQ(Level().nbMoves, before - 1) << "the cursor's Enter is a move";
        for (float t = 0; !Board().TakesTaps() && !EndPanelShown(); t += kFrame) {
            ASSERT_LT(t, 12) << "the move never settled";
            ASSERT_FALSE(ContinueShown() || StuckShown());
            game->Frame(kFrame);
        }
    }
    ASSERT_TRUE(FinalShown());
    Press(engine::Key::Enter);  // the count, skipped as a tap anywhere skips it
    AwaitWayOn();
    PressButton(*Ui().finalPanel->nextButtonGO);
    for (float t = 0; InLevel(); t += kFrame) {
        ASSERT_LT(t, 3) << "the way on never left the level";
        game->Frame(kFrame);
    }
    EXPECT_EQ(Saved().level, 7);
}

// A new player's lesson, by Enter alone once an arrow has shown the cursor: each panel once it has been read,
// each prescribed move on the cell the cursor goes to, the hand-over, then a first move of the level's own.
TEST_F(KeyboardFlowTest, TheLessonPlaysByKeysToItsHandOver) {
    Start();
    TutoManager& lesson = *TutoManager::instance;
    for (int panel = 0; panel < 3; ++panel) EnterWhenAsked(*lesson.panelCatchTouch);
    const std::int32_t budget = Level().data.nbMoves;
    for (std::size_t move = 0; move < TutoManager::kLessonMoves; ++move) {
        SCOPED_TRACE(move);
        for (float t = 0; !Board().actionEnabled; t += kFrame) {
            ASSERT_LT(t, 8) << "the lesson never opened the board";
            game->Frame(kFrame);
        }
        if (!Cursor().shown()) Press(engine::Key::Up);
        EXPECT_EQ(Cursor().cell(), lesson.forcedMoveTiles[move]) << "the cursor stands on the prescribed cell";
        const int phase = lesson.tutoPhase;
        Press(engine::Key::Enter);
        EXPECT_EQ(lesson.tutoPhase, phase + 1);
        EXPECT_EQ(Level().nbMoves, budget);
    }
    EnterWhenAsked(*lesson.panelCatchTouch);
    for (float t = 0; !Board().TakesTaps(); t += kFrame) {
        ASSERT_LT(t, 3) << "the hand-over never opened the board";
        game->Frame(kFrame);
    }
    EXPECT_FALSE(Level().tutoRunning);
    EnterOn(AcceptedCells().front());
    EXPECT_EQ(Level().nbMoves, budget - 1);
}

// Off the prescribed cell the cursor's Enter is dropped as a touch there is; back on it, the move is taken.
TEST_F(KeyboardFlowTest, TheLessonTakesTheCursorsEnterOnlyOnItsPrescribedCell) {
    Start();
    for (int panel = 0; panel < 3; ++panel) EnterWhenAsked(*TutoManager::instance->panelCatchTouch);
    for (float t = 0; !Board().actionEnabled; t += kFrame) game->Frame(kFrame);
    const CellPos forced = Board().forcedMoveTile;
    const auto board = Board().rules.boardState;
    const int phase = TutoManager::instance->tutoPhase;
    EnterOn({forced.x + 1, forced.y});
    Advance(0.5f);
    EXPECT_EQ(Board().rules.boardState, board);
    EXPECT_EQ(TutoManager::instance->tutoPhase, phase);
    EXPECT_TRUE(Board().actionEnabled);
    EnterOn(forced);
    EXPECT_EQ(TutoManager::instance->tutoPhase, phase + 1);
}

// The cursor shows at the first arrow, on the middle cell, and stops at every edge.
TEST_F(KeyboardFlowTest, TheArrowsMoveTheCursorCellByCellAndStopAtTheEdges) {
    StartLevel(6);
    EXPECT_FALSE(Cursor().shown());
    EXPECT_FALSE(MarkShown()) << "no mark before the keys are used";
    struct Step {
        engine::Key key;
        int presses;
        CellPos cell;
    };
    const Step steps[] = {
        {engine::Key::Left, 1, {3, 3}},   // the first only shows it
        {engine::Key::Left, 2, {3, 1}},  {engine::Key::Left, 4, {3, 0}},  {engine::Key::Up, 5, {0, 0}},
        {engine::Key::Right, 9, {0, 5}}, {engine::Key::Down, 2, {2, 5}},  {engine::Key::Down, 7, {5, 5}},
        {engine::Key::Left, 1, {5, 4}},
    };
    for (const Step& step : steps) {
        for (int i = 0; i < step.presses; ++i) Press(step.key);
        EXPECT_EQ(Cursor().cell(), step.cell);
        ASSERT_TRUE(MarkShown());
        // The mark, nearer the camera than the stones, is drawn over its cell's stone.
        const engine::Camera& camera = *engine::Camera::Main(game->scene());
        const engine::Vec3 cell = Board().origin + engine::Vec3{static_cast<float>(step.cell.y), -static_cast<float>(step.cell.x), 0};
        const engine::Vec3 want = camera.WorldToScreenPoint(cell), got = camera.WorldToScreenPoint(Mark()->WorldPosition());
        EXPECT_NEAR(got.x, want.x, 0.5f);
        EXPECT_NEAR(got.y, want.y, 0.5f);
    }
    // Presses quicker than the frames each take a step.
    for (int i = 0; i < 3; ++i) game->scene().input.PressKey(engine::Key::Up);
    game->Frame(kFrame);
    EXPECT_EQ(Cursor().cell(), (CellPos{2, 4}));
    EXPECT_EQ(Level().nbMoves, Level().data.nbMoves) << "arrows play nothing";
}

// The group preview follows the cursor as it follows the mouse: the cursor's stone and the group a tap there turns.
TEST_F(KeyboardFlowTest, TheCursorsCellIsPreviewedAsTheMousesIs) {
    StartLevel(6);
    SetBoard(kThreeWhites);
    const PointerPreview& preview = *game->scene().root().Find("PointerPreview")->GetComponent<PointerPreview>();
    game->scene().input.Hover(engine::Vec2{20, 400});  // a mouse resting beside the board
    game->Frame(kFrame);
    EXPECT_FALSE(preview.shownCell());
    SteerTo({0, 1});
    game->Frame(kFrame);
    ASSERT_EQ(preview.shownCell(), (CellPos{0, 1}));
    EXPECT_EQ(preview.litCells().size(), 3u) << "the three whites a tap there blasts";
    Press(engine::Key::Right);
    game->Frame(kFrame);
    EXPECT_EQ(preview.shownCell(), (CellPos{0, 2}));
    game->scene().input.Hover(engine::Vec2{20, 420});
    game->Frame(kFrame);
    EXPECT_FALSE(preview.shownCell()) << "back to the mouse, off the board";
}

// The pointer takes the board back from the keys; the next arrow shows the cursor where it was left.
TEST_F(KeyboardFlowTest, ThePointerOrAFocusedButtonHidesTheCursor) {
    struct Case {
        const char* name;
        void (*use)(engine::Input&);
    };
    const Case cases[] = {
        {"the mouse moved", [](engine::Input& in) { in.Hover(engine::Vec2{300, 700}); }},
        {"a tap beside the board", [](engine::Input& in) { in.Tap({20, 400}); }},
        {"a press held", [](engine::Input& in) { in.Press({20, 400}); }},
        {"Tab to a button", [](engine::Input& in) { in.PressKey(engine::Key::Tab); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartLevel(6);
        Press(engine::Key::Down);
        Press(engine::Key::Right);
        ASSERT_TRUE(MarkShown());
        c.use(game->scene().input);
        game->Frame(kFrame);
        EXPECT_FALSE(Cursor().shown());
        EXPECT_FALSE(MarkShown());
        game->scene().input.Release({20, 400});
        Press(engine::Key::Up);
        EXPECT_TRUE(MarkShown());
        EXPECT_EQ(Cursor().cell(), (CellPos{3, 4})) << "shown again where it was, not moved";
        EXPECT_EQ(Focused(), nullptr) << "an arrow takes the keys back from the buttons";
    }
}

// Enter and Space on the cursor take the touch's path: a refused group costs nothing, a panel over the board takes
// the key as it would take the touch, a selected booster takes the cell.
TEST_F(KeyboardFlowTest, EnterOrSpaceTapTheCellUnderTheCursorAsATouchWould) {
    PlayWithBoosters({false, false, false}, {2, 2, 2});
    SetBoard(kThreeWhites);
    const std::int32_t budget = Level().nbMoves;
    EnterOn({2, 2});  // a lone stone: refused
    EXPECT_EQ(Level().nbMoves, budget);
    ASSERT_TRUE(SettleMove());
    EXPECT_TRUE(Board().actionEnabled);

    Ui().ShowInGameSettings();
    game->Frame(kFrame);
    ASSERT_TRUE(Ui().settingsPanel->node().activeSelf());
    SteerTo({0, 1});
    Press(engine::Key::Space);
    EXPECT_EQ(Level().nbMoves, budget) << "the panel's dim took the key";
    Press(engine::Key::Escape);
    Advance(0.3f);
    ASSERT_FALSE(Ui().settingsPanel->node().activeSelf());
    ASSERT_TRUE(SettleMove());

    Press(engine::Key::Digit1);  // the flip booster, waiting for its stone
    ASSERT_EQ(Level().boosterActivated, 0);
    const PawnState before = Board().rules.boardState[3][3];
    EnterOn({3, 3});
    EXPECT_EQ((*PlayDataSP::instance->data().boosters)[0], 1);
    EXPECT_EQ(Level().nbMoves, budget) << "a booster spends no move";
    EXPECT_NE(Board().rules.boardState[3][3], before);
    ASSERT_TRUE(SettleMove());

    SteerTo({0, 1});
    Press(engine::Key::Space);
    EXPECT_EQ(Level().nbMoves, budget - 1) << "Space taps the cell as Enter does";
}

// Keys 1, 2 and 3 are taps on the booster bar's three buttons, the locked and the empty ones included.
TEST_F(KeyboardFlowTest, TheDigitKeysSelectTheBoostersAsTapsOnTheBarDo) {
    PlayWithBoosters({false, false, true}, {2, 0, 0});
    struct Step {
        engine::Key key;
        std::int32_t selected;
        std::string message;
    };
    const Step steps[] = {
        {engine::Key::Digit1, 0, ""},
        {engine::Key::Digit1, kNoBooster, ""},
        {engine::Key::Digit2, kNoBooster, "Out of boosters!"},
        {engine::Key::Digit3, kNoBooster, "Play more to unlock!"},
        {engine::Key::Digit1, 0, ""},
        {engine::Key::Digit2, kNoBooster, "Out of boosters!"},  // the empty one drops the selection
    };
    for (const Step& step : steps) {
        for (float t = 0; MessageManager::instance->IsShowing() && t < 5; t += kFrame) game->Frame(kFrame);
        Advance(0.3f);
        Press(step.key);
        EXPECT_EQ(Level().boosterActivated, step.selected);
        EXPECT_EQ(ShownMessage(), step.message);
    }
    Ui().ShowInGameSettings();
    game->Frame(kFrame);
    Press(engine::Key::Digit1);
    EXPECT_EQ(Level().boosterActivated, kNoBooster) << "the bar under the pause panel takes no key";
}

// A count or a warning mark overhangs its button's corner: the focus ring of such a button is drawn in the button's
// own tree before the mark, so the mark stands over the ring rather than the ring across it; the ring over every
// canvas stands aside meanwhile.
TEST_F(KeyboardFlowTest, WhatOverhangsAFocusedButtonStandsOverItsRing) {
    // The missions tab of a profile with that many daily green stars.
    const auto missions = [this](std::int32_t dailyStars) {
        StartWith([dailyStars](PlayerData& p) {
            p.level = 40;
            p.lives = 5;
            p.achievementsLocked = false;
            p.dailyGreenStars = dailyStars;
        });
        TapOn(*MainUI::instance->buttonsAnim[static_cast<std::size_t>(ScreenIndex::Missions)]->node().parent());
        Advance(0.5f);
    };
    const struct Case {
        const char* name;
        std::function<const engine::Node&()> reach;  // the button, on its screen
        const char* over;                            // the child that overhangs it
    } cases[] = {
        {"a booster's count",
         [this]() -> const engine::Node& {
             PlayWithBoosters({false, false, false}, {3, 2, 1});
             return *Ui().boostersUnlocked[1];
         },
         "Badge"},
        {"a missions list's warning",
         [&]() -> const engine::Node& {
             missions(25);  // a daily chest to open, so the daily list's button warns from the weekly list
             TapOn(AchievementsMenu::instance->buttonsAnim[1]->node());
             Advance(0.5f);
             return AchievementsMenu::instance->buttonsAnim[0]->node();
         },
         "Warning"},
        {"a ready chest's warning",
         [&]() -> const engine::Node& {
             missions(25);
             return AchievementsMenu::instance->dailyProgress.chestImg[0]->node();
         },
         "Warning"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::Node& button = c.reach();
        const engine::Node* over = button.Find(c.over);
        ASSERT_NE(over, nullptr);
        ASSERT_TRUE(over->activeInHierarchy());
        const engine::Node* screenRing = game->scene().root().Find("FocusRingCanvas/FocusRing");
        ASSERT_NE(screenRing, nullptr);
        TabTo(button);
        const auto& children = button.children();
        const auto at = [&children](const char* name) {
            return std::find_if(children.begin(), children.end(), [name](const auto& n) { return n->name == name; }) -
                   children.begin();
        };
        ASSERT_LT(at("FocusMark"), static_cast<long>(children.size()));
        EXPECT_TRUE(children[at("FocusMark")]->activeSelf());
        EXPECT_LT(at("FocusMark"), at(c.over)) << "drawn first, so under what overhangs";
        EXPECT_FALSE(screenRing->activeSelf());
        Press(engine::Key::Tab);
        EXPECT_FALSE(children[at("FocusMark")]->activeSelf()) << "the next stop takes it";
    }
}

// The end panel's ways on are two stops, one for each action: the side ladder, which a tap takes to the ranking tab
// as the ranks button does, is none; the ranks button's Enter goes there.
TEST_F(KeyboardFlowTest, TheEndPanelHasOneStopForEachWayOn) {
    StartWith([](PlayerData& p) {
        p.level = 8;
        p.lives = 5;
        p.redStars = 14;  // the win's star reaches the first dot, so the ranks button shows
        p.rankingLocked = false;
    });
    SetOneTapGoal();
    PressPlay();
    WinWithATap();
    ASSERT_TRUE(FinalShown());
    AwaitWayOn();
    const FinalPanel& panel = *Ui().finalPanel;
    ASSERT_TRUE(panel.goToRankingButton->activeSelf());
    ASSERT_TRUE(panel.goToRankingTouchCatcher->activeInHierarchy());
    std::vector<const engine::Node*> stops = Stops();
    std::sort(stops.begin(), stops.end());
    std::vector<const engine::Node*> ways = {panel.nextButtonGO, panel.goToRankingButton};
    std::sort(ways.begin(), ways.end());
    EXPECT_EQ(stops, ways);
    PressButton(*panel.goToRankingButton);
    EXPECT_FALSE(InLevel());
    EXPECT_EQ(MainUI::instance->tab, static_cast<int>(ScreenIndex::Ranks));
}

// Tab reaches what lies on top: the home tab's buttons, then only the settings panel's while it is open; Space
// with nothing focused does what it always did, nothing.
TEST_F(KeyboardFlowTest, TabReachesOnlyTheScreenOrPanelOnTop) {
    StartWith([](PlayerData& p) { p.level = 6; });
    const std::vector<const engine::Node*> home = Stops();
    ASSERT_FALSE(home.empty());
    const auto at = [&home](const engine::Node* n) { return std::find(home.begin(), home.end(), n) - home.begin(); };
    const engine::Node* play = HomeMenu::instance->playButtonRect;
    const engine::Node* bonus = HomeMenu::instance->bonusButtonSharedRect;
    ASSERT_LT(at(play), static_cast<long>(home.size()));
    EXPECT_LT(at(play), at(bonus)) << "reading order: the play button stands over the bonus button";

    Press(engine::Key::Space);
    Advance(0.5f);
    EXPECT_FALSE(InLevel()) << "Space with nothing focused presses nothing";
    EXPECT_FALSE(MainUI::instance->settingsPanel->activeInHierarchy());

    MainUI::instance->settingsPanel->SetActive(true);
    game->Frame(kFrame);
    const std::vector<const engine::Node*> panel = Stops();
    ASSERT_FALSE(panel.empty());
    for (const engine::Node* stop : panel) EXPECT_TRUE(Under(stop, *MainUI::instance->settingsPanel)) << stop->name;
    for (int i = 0; i < static_cast<int>(panel.size()) * 2; ++i) {
        Press(engine::Key::ShiftTab);
        EXPECT_TRUE(Under(Focused(), *MainUI::instance->settingsPanel));
    }
    Press(engine::Key::Escape);
    Advance(0.5f);
    EXPECT_FALSE(MainUI::instance->settingsPanel->activeInHierarchy()) << "Escape closes the panel as before";

    PressPlay();
    AwaitBoardOpen();
    const std::vector<const engine::Node*> level = Stops();
    for (const engine::Node* booster : Ui().boostersLocked) {
        const bool shown = booster->activeInHierarchy();
        EXPECT_EQ(std::count(level.begin(), level.end(), booster), shown ? 1 : 0);
    }
    EXPECT_EQ(std::count(level.begin(), level.end(), Ui().settingsButtonGO), 1);
    Ui().ShowInGameSettings();
    game->Frame(kFrame);
    for (const engine::Node* stop : Stops()) EXPECT_TRUE(Under(stop, Ui().settingsPanel->node())) << stop->name;
}

}  // namespace
}  // namespace game
