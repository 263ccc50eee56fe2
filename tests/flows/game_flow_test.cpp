/*
 * Runs a headless game through its real screens and checks the way from the home tab into a level
 * and back: starting, winning, leaving, buying moves and playing bonus levels. Most tests write a
 * save record with StartWith, restart on it, play with taps and frames, then compare the live
 * managers, the record decoded from disk by Saved() and the recorded analytics events. StartWith
 * clears those events after its restart, so in the tests that use it index 0 is the level's start
 * and index 1 its end. A start destroys the old game before building the new one, so managers are
 * fetched again after it.
 */
#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "game/board/board_manager.h"
#include "game/interface/in_game_ui.h"
#include "game/level/level_manager.h"
#include "game/flow/master.h"
#include "game/interface/message_manager.h"
#include "game/flow/ui_manager.h"
#include "game/menus/main_ui.h"
#include "tests/flows/board_fixture.h"

namespace game {
namespace {

using testing_support::kMondayAfternoon;

// Both screens are checked, so a state with the two active at once, or neither, does not pass for
// the menu.
bool OnMainMenu() { return UIManager::instance->mainUI->activeSelf() && !UIManager::instance->inGameUI->activeSelf(); }

TEST_F(FlowTest, ANewProfileGoesStraightIntoTheFirstLevel) {
    Start();
    const PlayerData& profile = PlayDataSP::instance->data();
    EXPECT_EQ(profile.level, 1);
    EXPECT_TRUE(InLevel());
    EXPECT_FALSE(MainUI::instance->titleGO->activeSelf());
    EXPECT_TRUE(LevelManager::instance->gameRunning);
    EXPECT_TRUE(LevelManager::instance->firstTry);
    EXPECT_TRUE(LevelManager::instance->tutoRunning);  // the lesson builds its board after its first panels

    // The start has already been saved: a life spent from a full stock starts the refill clock.
    const PlayerData saved = Saved();
    // A new profile starts with five lives, and entering the first level has already spent one.
    EXPECT_EQ(saved.lives, 4);
    EXPECT_FALSE(saved.firstTry);
    // Exact equality holds only while no frame runs between the start and this line; an Advance
    // before it would move Now() past the saved time.
    EXPECT_EQ(saved.lifeRefTime, Now());
    // Start() is called directly here, so the list has not been cleared and holds whatever the
    // launch itself sent. The assertion stops the test before the index below could run past the
    // end.
    ASSERT_EQ(device.analytics.events.size(), 1u);
    EXPECT_EQ(device.analytics.events[0], (engine::AnalyticsEvent{"game_started", {{"level", std::string("00001")}}}));
}

TEST_F(FlowTest, ALaterLevelStartsOnTheHomeScreenWithItsRecordLoaded) {
    StartWith([](PlayerData& p) { p.level = 6; });
    EXPECT_TRUE(OnMainMenu());
    EXPECT_TRUE(MainUI::instance->titleGO->activeSelf());
    // The next level's record is loaded while the home screen shows, but nothing is running and no
    // pawn has been built yet.
    EXPECT_EQ(LevelManager::instance->data, LoadLevelData(engine::Assets(TURNSTONE_SOURCE_DIR "/content"), 6).value);
    EXPECT_FALSE(LevelManager::instance->gameRunning);
    EXPECT_TRUE(BoardManager::instance->pawnsTrans.empty());
}

TEST_F(FlowTest, OnlyAStartFromAFullStockSetsTheLivesClock) {
    // Ten minutes before the game's clock, so a kept time cannot be mistaken for a new one.
    const DateTime earlier{kMondayAfternoon - 600 * engine::kTicksPerSecond, kDateTimeLocal};
    for (const int lives : {5, 4}) {
        SCOPED_TRACE(lives);
        StartWith([&](PlayerData& p) {
            p.level = 5;
            p.lives = lives;
            p.lifeRefTime = earlier;
        });
        // PressPlay would also wait for the fade to end, and the clock would then have left the
        // moment saved in lifeRefTime. From 5 lives the save must hold 4 and the present time;
        // from 4 it must hold 3 and still the earlier time.
        TapPlay();
        AwaitLevelStart();
        EXPECT_TRUE(InLevel());
        EXPECT_EQ(Saved().lives, lives - 1);
        EXPECT_EQ(Saved().lifeRefTime, lives == 5 ? Now() : earlier);
    }
}

TEST_F(FlowTest, NoLifeLeftRefusesToPlayUnlessLivesAreInfinite) {
    for (const bool infinite : {false, true}) {
        SCOPED_TRACE(infinite);
        StartWith([&](PlayerData& p) {
            p.level = 3;
            p.lives = 0;
            p.infiniteLifeOn = infinite;
            // The infinite period begins at the clock's starting time, so it is running when play
            // is tapped.
            p.infiniteLifeRefTime = LocalDateTime(kMondayAfternoon);
            p.infiniteLifeDuration = 60;
        });
        // The waits inside PressPlay are bounded, so it also returns when the start is refused,
        // and the same steps serve both cases.
        PressPlay();
        EXPECT_EQ(InLevel(), infinite);
        EXPECT_EQ(OnMainMenu(), !infinite);
        // Zero in both cases: a start under infinite lives must not take the count to -1.
        EXPECT_EQ(PlayDataSP::instance->data().lives, 0);
    }
}

// Each red-star total crossing one threshold at a win unlocks exactly what that threshold opens.
TEST_F(BoardFlowTest, AWinReturnsTheLifeRaisesTheLevelAndSavesTheUnlocksBeforeTheMenuShows) {
    struct Case {
        int redStarsBefore;
        std::vector<bool> boostersLocked;
        bool rankingLocked;
        bool achievementsLocked;
    };
    // Each count stands one star short of a threshold, and the win adds one: 1 opens the ranking,
    // 15 the first booster, 30 the achievements, 50 the second booster and 75 the third. The
    // boosters start locked in each case, so at 74 a single win has to open all three.
    const Case cases[] = {
        {0, {true, true, true}, false, true},     {14, {false, true, true}, false, true},
        {29, {false, true, true}, false, false},  {49, {false, false, true}, false, false},
        {74, {false, false, false}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.redStarsBefore);
        StartWith([&](PlayerData& p) {
            p.level = 8;
            p.redStars = c.redStarsBefore;
            p.firstTry = false;  // one red star: each case crosses its unlock exactly
            p.yellowStars = 0;
            p.lives = 5;
            p.boostersLocked = {true, true, true};
            p.rankingLocked = c.redStarsBefore == 0;
            p.achievementsLocked = c.redStarsBefore < 30;
        });
        SetOneTapGoal();
        Play();
        LevelManager::instance->newYellowStars = 7;
        // Read before the winning tap, which spends one move itself. With 20 moves on the counter,
        // 19 would be left, and the bank would end at 7 + 19 = 26.
        const int movesLeft = LevelManager::instance->nbMoves - 1;  // each one a star at the win
        WinWithATap();
        EXPECT_FALSE(LevelManager::instance->gameRunning);
        ASSERT_TRUE(FinalShown());
        TakeWayOn();

        EXPECT_TRUE(OnMainMenu());
        const PlayerData saved = Saved();
        EXPECT_EQ(saved.level, 9);
        EXPECT_EQ(saved.lives, 5);
        EXPECT_TRUE(saved.firstTry);
        EXPECT_EQ(saved.redStars, c.redStarsBefore + 1);
        EXPECT_EQ(saved.newYellowStars, 0);  // banked as the home screen opened
        EXPECT_EQ(saved.yellowStars, 7 + movesLeft);
        EXPECT_EQ(saved.boostersLocked, c.boostersLocked);
        EXPECT_EQ(saved.rankingLocked, c.rankingLocked);
        EXPECT_EQ(saved.achievementsLocked, c.achievementsLocked);
        EXPECT_EQ(LevelManager::instance->data, LoadLevelData(engine::Assets(TURNSTONE_SOURCE_DIR "/content"), 9).value);
    }
}

TEST_F(BoardFlowTest, AWinFromOneLifeEndsWithOneLifeAndNamesTheWonLevel) {
    StartWith([](PlayerData& p) {
        p.level = 7;
        p.lives = 1;
    });
    SetOneTapGoal();
    Play();
    EXPECT_EQ(PlayDataSP::instance->data().lives, 0);
    WinWithATap();
    // Set after the win, so it replaces what the leftover moves earned and the saved figure can be
    // exactly 5.
    LevelManager::instance->newYellowStars = 5;
    Master::instance->NextButton(ScreenIndex::Ranks);
    EXPECT_EQ(PlayDataSP::instance->data().lives, 1);
    EXPECT_EQ(MainUI::instance->tab, static_cast<int>(ScreenIndex::Ranks));
    EXPECT_EQ(Saved().newYellowStars, 5);  // the ranks tab leaves them for the home tab
    ASSERT_EQ(device.analytics.events.size(), 2u);
    // The event carries the level just won, not the one the profile moves on to. Its score is 7.0
    // here, against 0.0 for a level left unfinished.
    EXPECT_EQ(device.analytics.events[1],
              (engine::AnalyticsEvent{"game_finished",
                                      {{"completed", true}, {"score", 7.0}, {"level", std::string("00007")}}}));
}

TEST_F(FlowTest, AnExitKeepsTheLifeSpentUnlessLivesAreInfiniteAndReloadsTheSameLevel) {
    for (const bool infinite : {false, true}) {
        SCOPED_TRACE(infinite);
        StartWith([&](PlayerData& p) {
            p.level = 12;
            p.lives = 3;
            p.infiniteLifeOn = infinite;
            p.infiniteLifeRefTime = LocalDateTime(kMondayAfternoon);
            p.infiniteLifeDuration = 60;
        });
        PressPlay();
        // A goal and the move count are changed before leaving; otherwise the comparisons with the
        // level's data further down would pass even without a reload.
        LevelManager::instance->CollectToken(0, 1);
        LevelManager::instance->nbMoves = 1;
        ExitThroughSettings();

        EXPECT_TRUE(OnMainMenu());
        // From three lives the start spends one and the exit does not give it back, so 2 remain;
        // under infinite lives none was spent.
        EXPECT_EQ(Saved().lives, infinite ? 3 : 2);
        EXPECT_EQ(Saved().level, 12);
        EXPECT_EQ(LevelManager::instance->nbByGoal, LevelManager::instance->data.nbByGoal);
        EXPECT_EQ(LevelManager::instance->nbMoves, LevelManager::instance->data.nbMoves);
        EXPECT_TRUE(BoardManager::instance->pawnsTrans.empty());
        ASSERT_EQ(device.analytics.events.size(), 2u);
        EXPECT_EQ(device.analytics.events[1],
                  (engine::AnalyticsEvent{"game_finished",
                                          {{"completed", false}, {"score", 0.0}, {"level", std::string("00012")}}}));

        // A restart after an exit is not a first try.
        PressPlay();
        EXPECT_FALSE(LevelManager::instance->firstTry);
    }
}

TEST_F(BoardFlowTest, ThreeMoreMovesCostTwoHundredFiftyCoins) {
    StartWith([](PlayerData& p) {
        p.level = 3;
        p.coins = 300;
    });
    Play();
    Level().nbMoves = 1;  // the level's own budget is not what this is about
    PlayToTheEnd();
    ASSERT_TRUE(ContinueShown());
    EXPECT_EQ(LevelManager::instance->nbMoves, 0);
    // The same button node is tapped again when the panel returns, so the reference is kept for
    // both purchases.
    const engine::Node& more = *InGameUI::instance->continuePanel->buttonContinueCoinsRect;
    TapButtonAndWait(more);
    EXPECT_EQ(LevelManager::instance->nbMoves, 3);
    // 300 - 250 leaves 50, which is too little for the second purchase tried below.
    EXPECT_EQ(Saved().coins, 50);
    EXPECT_TRUE(BoardManager::instance->isActionEnabled());
    EXPECT_FALSE(ContinueShown());

    // The three moves bought are played out before the panel comes back.
    for (int move = 3; move > 0; --move) {
        // Checked before each bought move, so a panel that came back after the first or second one
        // would be caught.
        EXPECT_FALSE(PanelShown());
        TapCell(AcceptedCells().front());
        ASSERT_TRUE(SettleMove());
    }
    ASSERT_TRUE(ContinueShown());
    // With 50 coins against a price of 250 the purchase is refused: the message shows, the panel
    // stays, and neither moves nor coins change.
    TapButtonAndWait(more);
    EXPECT_EQ(ShownMessage(), "Not enough coins!");
    EXPECT_TRUE(ContinueShown());
    EXPECT_EQ(LevelManager::instance->nbMoves, 0);
    EXPECT_EQ(Saved().coins, 50);
}

TEST_F(BoardFlowTest, TwoBonusLevelsInARowAlternateKindsAndSendNoEvents) {
    StartWith([](PlayerData& p) {
        p.level = 20;
        p.yellowStars = 120;
    });
    const int expectedMoves[2] = {1, 10};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        PressBonus();
        EXPECT_TRUE(InLevel());
        EXPECT_EQ(LevelManager::instance->kind, i == 0 ? LevelKind::OneMoveBonus : LevelKind::SurvivalBonus);
        EXPECT_EQ(LevelManager::instance->nbMoves, expectedMoves[i]);
        // The price of 50 is taken at the start, before the level is played: 120 becomes 70, then
        // 20.
        EXPECT_EQ(Saved().yellowStars, 120 - 50 * (i + 1));
        PlayToTheEnd();
        CloseReward();
        EXPECT_TRUE(OnMainMenu());
        // The bonus counter advances by one for each level played, to 2 and then 3, while the main
        // level below stays at 20.
        EXPECT_EQ(Saved().bonusLevel, 2 + i);
    }
    EXPECT_EQ(Saved().level, 20);
    EXPECT_TRUE(device.analytics.events.empty());

    // The 20 stars left do not cover a third start. PressBonus still returns, because its waits
    // are bounded and the last one ends at once outside a level.
    PressBonus();
    EXPECT_TRUE(OnMainMenu());
    EXPECT_EQ(ShownMessage(), "Get more yellow stars!");
}

TEST_F(FlowTest, ATokenForADoneGoalCountsNothingAndTheWinIsDeclaredOnce) {
    StartWith([](PlayerData& p) { p.level = 2; });
    PressPlay();
    LevelManager& level = *LevelManager::instance;
    int wins = 0;
    const engine::Subscription counted = level.won.Subscribe([&wins] { ++wins; });
    // Goals, sub-units and counts are replaced together, since all three are indexed by goal.
    // Small counts let a few tokens decide the win.
    level.goals = {Goal::Black, Goal::White};
    level.goalSubUnits = {0, 0};
    level.nbByGoal = {1, 2};
    // The first token takes goal 0 from 1 to 0; the second finds it done and must neither push it
    // to -1 nor count for goal 1, which still needs 2 and keeps the game running.
    level.CollectToken(0, 1);
    level.CollectToken(0, 1);
    EXPECT_EQ(level.nbByGoal, (std::vector<std::int32_t>{0, 2}));
    EXPECT_TRUE(level.gameRunning);
    level.CollectToken(1, 1);
    level.CollectToken(1, 1);
    EXPECT_FALSE(level.gameRunning);
    // A token arriving after the win must leave the counts at zero and not raise the win a second
    // time.
    level.CollectToken(1, 1);
    EXPECT_EQ(level.nbByGoal, (std::vector<std::int32_t>{0, 0}));
    EXPECT_EQ(wins, 1);
}

}  // namespace
}  // namespace game
