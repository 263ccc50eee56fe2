/*
 * Sets off one kind of activity after another and checks that the game then stops asking for
 * frames. Each case starts its own profile, then a measuring loop steps the game for the case's
 * limit plus a quiet second and keeps the time of the last frame that was not idle. That time must
 * lie below the limit. The second test covers the hint, which keeps a settled level awake until a
 * move.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/menus/settings_panel.h"
#include "tests/flows/menu_fixture.h"

namespace game {
namespace {

// Longer than the slowest show (a win with its flights and panel), well short of the hint's delay.
constexpr float kSettleLimit = 6;
// The home tab may stay awake longer while it opens: its title plays its variant once and the pawn shower falls out
// of sight onto its floor (about 21 s after a level, the longest).
constexpr float kHomeSettleLimit = 24;
// Then this long with nothing to draw: a wake-up due in it must find nothing to move.
constexpr float kQuietSpan = 1;

// A checkerboard of 2 and 3 with a lone 0 at row 2, column 2, the cell the flip case taps. It must
// offer both accepted and refused taps: AcceptedCells().front() is undefined on an empty list.
const std::vector<std::string> kMixed = {"232323", "323232", "230323", "323232", "232323", "323232"};

class BackToSleepTest : public MenuTest {
protected:
    void StartLevelWithBoosters(const std::vector<std::string>& rows) {
        StartWith([](PlayerData& p) {
            p.level = 5;
            p.lives = 5;
            p.boostersLocked = {false, false, false};
            p.boosters = {3, 3, 3};
        });
        Play();
        // Has to follow Play(), which waits for the board to open; loading the rows rebuilds that
        // board's pawns.
        SetBoard(rows);
    }

    CellPos RefusedCell() {
        for (int r = 0; r < Board().rules.nbRows; ++r) {
            for (int c = 0; c < Board().rules.nbColumns; ++c) {
                if (!Probe({r, c}).accepted) return {r, c};
            }
        }
        // ASSERT macros only work in functions returning void, so the failure is recorded here and
        // a cell is still returned.
        ADD_FAILURE() << "every tap is accepted";
        return {0, 0};
    }

    // Game time of the last frame, of limit + kQuietSpan s of them, that asked for a next frame.
    float LastWakefulSecond(float limit = kSettleLimit) {
        float last = 0;
        for (float t = 0; t < limit + kQuietSpan; t += kFrame) {
            // An idle frame may still carry a timed wake-up, such as the hint's, so the loop runs
            // on past the first idle one. Awake at 1 s and again at 6.5 s gives 6.5, which fails a
            // limit of 6; no wakeful frame at all gives 0.
            if (!game->Frame(kFrame).Idle()) last = t;
        }
        return last;
    }
};

TEST_F(BackToSleepTest, EveryKindOfActivityEndsInSleep) {
    struct Case {
        const char* name;
        std::function<void()> act;
        // The longer limit suits only cases that end on the home screen: in a level, its frames
        // would run past the hint's delay.
        float limit = kSettleLimit;
    };
    const std::vector<Case> cases = {
        {"an accepted move",
         [this] {
             StartLevelWithBoosters(kMixed);
             TapCell(AcceptedCells().front());
         }},
        {"a refused tap",
         [this] {
             StartLevelWithBoosters(kMixed);
             TapCell(RefusedCell());
         }},
        {"a booster chosen and dropped",
         [this] {
             StartLevelWithBoosters(kMixed);
             TapBooster(BoosterIndex::Bomb);
             Advance(0.5f);
             TapBooster(BoosterIndex::Bomb);
         }},
        {"the flip booster",
         [this] {
             StartLevelWithBoosters(kMixed);
             TapBooster(BoosterIndex::Flip);
             TapCell({2, 2});
         }},
        {"the bomb booster",
         [this] {
             StartLevelWithBoosters(kMixed);
             TapBooster(BoosterIndex::Bomb);
             TapCell({0, 0});
         }},
        {"the reverse booster",
         [this] {
             StartLevelWithBoosters(kMixed);
             TapBooster(BoosterIndex::Reverse);
             TapCell({0, 0});
         }},
        {"a win: tokens, stars and the end panel",
         [this] {
             StartWith([](PlayerData& p) {
                 p.level = 3;
                 p.lives = 5;
             });
             SetOneTapGoal();
             PressPlay();
             WinWithATap();
         }},
        {"the continue panel",
         [this] {
             StartLevelWithBoosters(kMixed);
             // The accepted tap spends this last move, 1 to 0, with the goals unmet.
             Level().nbMoves = 1;
             TapCell(AcceptedCells().front());
         }},
        {"the stuck panel",
         [this] { StartLevelWithBoosters(kStuck); }},
        {"the fade into a level",
         [this] {
             StartWith([](PlayerData& p) {
                 p.level = 6;
                 p.lives = 5;
             });
             // Nothing waits for the board to open, so the fade falls within the measured frames.
             TapPlay();
         }},
        {"stars flying on the home tab",
         [this] {
             StartWith([](PlayerData& p) {
                 p.level = 6;
                 p.yellowStars = 48;
                 p.newYellowStars = 3;
                 p.newLevel = true;
             });
         },
         kHomeSettleLimit},
        {"a tab switch and back",
         [this] {
             StartWith([](PlayerData& p) { p.level = 30; });
             TapTab(ScreenIndex::Missions);
             Advance(0.5f);
             TapTab(ScreenIndex::Home);
         },
         kHomeSettleLimit},
        {"the settings panel",
         [this] {
             StartWith([](PlayerData& p) { p.level = 6; });
             TapOn(*Menu().settingsPanel->parent()->Find("SettingsButton"));
             TapOn(*SettingsPanel::instance->hintOnGO->parent());
         },
         kHomeSettleLimit},
        {"the refill lives panel",
         [this] {
             StartWith([](PlayerData& p) {
                 p.level = 6;
                 p.lives = 0;
                 p.lifeRefTime = LocalDateTime(testing_support::kMondayAfternoon);
             });
             TapPlay();
         },
         kHomeSettleLimit},
        {"leaving a level for the menu",
         [this] {
             StartLevelWithBoosters(kMixed);
             ExitThroughSettings();
         },
         kHomeSettleLimit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.act();
        EXPECT_LT(LastWakefulSecond(c.limit), c.limit);
    }
}

TEST_F(BackToSleepTest, OnlyTheHintKeepsASettledLevelAwakeAndTheNextMoveStopsIt) {
    StartLevelWithBoosters(kMixed);
    EXPECT_LT(LastWakefulSecond(), kSettleLimit);
    // The call above already ran 7 s of frames. With a hint delay of 10 s this adds 10 - 6 - 1 +
    // 0.5 = 3.5 s, ending half a second after the hint is due.
    Advance(Board().timings.hintDelay - kSettleLimit - kQuietSpan + 0.5f);
    EXPECT_FALSE(game->Frame(kFrame).Idle());
    Advance(1);
    EXPECT_FALSE(game->Frame(kFrame).Idle());
    TapCell(AcceptedCells().front());
    // These 7 s of frames start at the move and must stay shorter than the hint's delay, or a new
    // hint would count as wakeful.
    EXPECT_LT(LastWakefulSecond(), kSettleLimit);
}

}  // namespace
}  // namespace game
