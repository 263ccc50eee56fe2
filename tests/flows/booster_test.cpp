/*
 * Drives the three boosters through taps on the bar and then on a board cell, and checks the
 * selection, the stock, the board and the pawns' animations. A tap on the bar selects a booster
 * and sets the pawns swaying; the tap on a cell that follows uses it up, and the tests read the
 * saved stock straight after that tap, before the animation has run. Most tests set a known layout
 * once the level is open, so the groups and the expected results can be read from the rows of
 * digits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "game/board/pawn.h"
#include "game/scene/scene_values.h"
#include "tests/flows/board_fixture.h"

namespace game {
namespace {

// Every pawn's body is at its rest pose: no tilt, no swell.
void ExpectAllAtRest(const BoardManager& board) {
    // The x angle is left out because it holds the flip, which differs with the face a pawn shows.
    // Callers run a frame after stopping an animation before they check the pose.
    for (const auto& row : board.pawnsTrans) {
        for (const engine::Node* pawn : row) {
            const engine::Node& mesh = *pawn->Find("mesh");
            EXPECT_FLOAT_EQ(mesh.localEulerAngles.z, 0);
            EXPECT_EQ(mesh.localScale, (engine::Vec3{1, 1, 1}));
        }
    }
}

// Lists the states row by row, from the top left cell.
std::vector<std::string_view> PawnStates(const BoardManager& board) {
    std::vector<std::string_view> states;
    for (const auto& row : board.pawnsTrans) {
        for (const engine::Node* pawn : row) states.push_back(pawn->GetComponent<Pawn>()->anim->CurrentStateName());
    }
    return states;
}

class BoosterTest : public BoardFlowTest {
protected:
    // Level 5 with every booster unlocked and in stock, played on `rows`.
    void StartWithBoosters(std::vector<std::int32_t> stock, const std::vector<std::string>& rows) {
        StartWith([&stock](PlayerData& p) {
            p.level = 5;
            p.lives = 5;
            p.boostersLocked = {false, false, false};
            p.boosters = stock;
        });
        Play();
        // Goes after Play(), since the layout replaces the pawns of the board that the level
        // opened with.
        SetBoard(rows);
    }
};

// A checkerboard of 2s and 3s with a single 0 at (2,2). No two neighbours share a colour, so each
// pawn is a group of its own.
const std::vector<std::string> kMixed = {"232323", "323232", "230323", "323232", "232323", "323232"};

TEST_F(BoosterTest, TheBarShowsEachBoostersStockOrItsLock) {
    StartWith([](PlayerData& p) {
        p.level = 5;
        p.boostersLocked = {false, false, true};
        p.boosters = {3, 0, 9};
    });
    Play();
    EXPECT_TRUE(Ui().boostersUnlocked[0]->activeSelf());
    EXPECT_EQ(Ui().boostersCounterTxt[0]->text, "3");
    EXPECT_EQ(Ui().boostersCounterTxt[1]->text, "0");
    // The lock wins over the stock: this booster has 9 in the profile and still shows as locked.
    EXPECT_FALSE(Ui().boostersUnlocked[2]->activeSelf());
    EXPECT_TRUE(Ui().boostersLocked[2]->activeSelf());
    TapOn(*Ui().boostersLocked[2]);
    EXPECT_EQ(ShownMessage(), "Play more to unlock!");
    EXPECT_EQ(Level().boosterActivated, kNoBooster);
}

// Selecting sways every pawn; another booster keeps the sway; one out of stock drops the selection; the selected
// one again stops it all.
TEST_F(BoosterTest, SelectionSwitchesAndDropsAsTheBarIsTapped) {
    StartWithBoosters({1, 1, 0}, kMixed);
    TapBooster(BoosterIndex::Flip);
    EXPECT_EQ(Level().boosterActivated, 0);
    EXPECT_TRUE(Ui().boostersBrillance[0]->activeSelf());
    EXPECT_TRUE(Ui().boostersInstruction[0]->activeSelf());
    for (const std::string_view state : PawnStates(Board())) EXPECT_EQ(state, "pawn_shakeslow");
    // Moves the sway well away from its start, so that a restart would show up as a clear drop in
    // the phase below.
    Advance(0.5f);
    const engine::Animator& first = *Board().pawnsTrans[0][0]->GetComponent<Pawn>()->anim;
    const float phase = first.NormalizedTime();

    TapBooster(BoosterIndex::Bomb);
    EXPECT_EQ(Level().boosterActivated, 1);
    EXPECT_FALSE(Ui().boostersBrillance[0]->activeSelf());
    // The tap takes one frame: 1/60 s of a 1.2 s cycle adds about 0.014 to the phase.
    EXPECT_NEAR(first.NormalizedTime(), phase + 1.0f / 60 / 1.2f, 1e-4f);  // the sway goes on, not restarted

    TapBooster(BoosterIndex::Reverse);
    EXPECT_EQ(ShownMessage(), "Out of boosters!");
    EXPECT_EQ(Level().boosterActivated, kNoBooster);
    for (const std::string_view state : PawnStates(Board())) EXPECT_EQ(state, "pawn_idle");

    TapBooster(BoosterIndex::Flip);
    TapBooster(BoosterIndex::Flip);
    EXPECT_EQ(Level().boosterActivated, kNoBooster);
    game->Frame(kFrame);
    ExpectAllAtRest(Board());
}

// No selection while a move resolves or after the level's end.
TEST_F(BoosterTest, TheBarIgnoresTapsWhileAMoveResolvesAndAfterTheWin) {
    // Written out instead of calling StartWithBoosters, because the goal has to be set between the
    // profile and Play().
    StartWith([](PlayerData& p) {
        p.level = 5;
        p.lives = 5;
        p.boostersLocked = {false, false, false};
        p.boosters = {1, 1, 1};
    });
    SetOneTapGoal();
    Play();
    SetBoard(kThreeWhites);
    TapCell({0, 1});
    TapBooster(BoosterIndex::Flip);
    EXPECT_EQ(Level().boosterActivated, kNoBooster);
    ASSERT_TRUE(WaitForEndPanel());
    Ui().finalPanel->node().SetActive(false);  // the bar under the end-of-level interface
    TapBooster(BoosterIndex::Bomb);
    EXPECT_EQ(Level().boosterActivated, kNoBooster);
    EXPECT_EQ(Saved().boosters, (std::vector<std::int32_t>{1, 1, 1}));
}

TEST_F(BoosterTest, TheFlipTurnsOnePawnSpendsNoMoveAndItsStockIsSavedAtOnce) {
    StartWithBoosters({2, 0, 0}, kMixed);
    const int moves = Level().nbMoves;
    TapBooster(BoosterIndex::Flip);
    TapCell({2, 2});
    // The 0 at (2,2) keeps its pair, the first number, and changes its side, the second. It is now
    // a lone white pawn, so no blast follows.
    EXPECT_EQ(Board().rules.boardState[2][2], (PawnState{0, 1}));
    EXPECT_EQ(Saved().boosters, (std::vector<std::int32_t>{1, 0, 0}));
    EXPECT_EQ(Level().boosterActivated, kNoBooster);
    EXPECT_EQ(Ui().boostersCounterTxt[0]->text, "1");
    EXPECT_EQ(Level().nbMoves, moves);
    EXPECT_EQ(Ui().movesTxt->text, std::to_string(moves));
    Advance(0.3f);
    EXPECT_TRUE(Board().actionEnabled);
}

TEST_F(BoosterTest, TheBombBlastsAGroupOfAnySizeAndCountsForNoGoal) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        CellPos tap;
        int blasted;
    };
    const std::vector<Case> cases = {
        {"a lone pawn", kMixed, {2, 2}, 1},
        {"twelve blacks", {"000000", "000000", "232323", "323232", "232323", "323232"}, {1, 3}, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWith([](PlayerData& p) {
            p.level = 5;
            p.lives = 5;
            p.boostersLocked = {false, false, false};
            p.boosters = {0, 1, 0};
        });
        // Black is the goal so that a bomb that counted would be noticed: twelve blacks would
        // bring 40 down to 28.
        Level().goals = {Goal::Black};
        Level().goalSubUnits = {0};
        Level().nbByGoal = {40};
        Play();
        SetBoard(c.rows);
        const int moves = Level().nbMoves;
        // The refill reuses the blasted nodes, so this pointer follows the same pawn from the
        // blast to its return as a new one.
        const engine::Node* tapped = Board().pawnsTrans[c.tap.x][c.tap.y];
        TapBooster(BoosterIndex::Bomb);
        TapCell(c.tap);
        EXPECT_EQ(Saved().boosters, (std::vector<std::int32_t>{0, 0, 0}));
        for (float t = 0; tapped->activeSelf(); t += kFrame) {
            ASSERT_LT(t, 3);
            game->Frame(kFrame);
        }
        EXPECT_EQ(Ui().commentTxt->text, "Boom!");
        ASSERT_TRUE(SettleMove());
        // The refill places one pawn for each one blasted, so the length of this list gives the
        // size of the blast.
        EXPECT_EQ(Board().newlyAssignedPawnTrans.size(), static_cast<std::size_t>(c.blasted));
        EXPECT_EQ(Level().nbByGoal[0], 40);
        EXPECT_EQ(Ui().goalCounters.goalCounterTxt[0]->text, "40");
        EXPECT_EQ(Level().nbMoves, moves);
        EXPECT_TRUE(tapped->activeSelf());  // back as a new pawn of its column
    }
}

// The bombed group lights in its own colour, the one it shows: nothing is turned over.
TEST_F(BoosterTest, TheBombedGroupsHalosShowTheColourOfItsFace) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int color;  // the group's PawnColor
    };
    // The three pawns at the top left are the group. Around them neighbours differ in colour, so
    // the bomb cannot reach further.
    const Case cases[] = {
        {"whites", {"111232", "323232", "232323", "323232", "232323", "323232"}, 1},
        {"oranges", {"333010", "010101", "101010", "010101", "101010", "010101"}, 3},
    };
    const std::vector<CellPos> group = {{0, 0}, {0, 1}, {0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWithBoosters({0, 1, 0}, c.rows);
        // This is the corner of the group, while the tap lands on its neighbour (0,1). The watch
        // below ends when this pawn is blasted.
        const engine::Node* tapped = Board().pawnsTrans[0][0];
        TapBooster(BoosterIndex::Bomb);
        TapCell({0, 1});
        std::vector<CellPos> lit;
        for (float t = 0; tapped->activeSelf(); t += kFrame) {
            ASSERT_LT(t, 3);
            // The lit cells are gathered over all the frames until the blast, so the halos need
            // not be lit at the same moment. Each cell is recorded once, however long it stays
            // lit.
            for (int r = 0; r < 6; ++r) {
                for (int col = 0; col < 6; ++col) {
                    const engine::Node& halo = *Board().halosGO[r][col];
                    if (!halo.activeSelf()) continue;
                    engine::Color color = halo.GetComponent<engine::SpriteRenderer>()->color;
                    color.a = scene::kHaloColors[c.color].a;  // the halo's pop fades it in
                    EXPECT_EQ(color, scene::kHaloColors[c.color]);
                    if (std::find(lit.begin(), lit.end(), CellPos{r, col}) == lit.end()) lit.push_back({r, col});
                }
            }
            game->Frame(kFrame);
        }
        // Sorted by row, then column, to match `group` whatever order the halos came on in.
        std::sort(lit.begin(), lit.end(), [](CellPos a, CellPos b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
        EXPECT_EQ(lit, group);
        ASSERT_TRUE(SettleMove());
    }
}

// Turning every pawn over keeps every group as it was, so a stuck board stays stuck: input comes back through the
// check, which shows the stuck panel again.
TEST_F(BoosterTest, TheReverseOnAStuckBoardTurnsEveryPawnAndTheCheckFollows) {
    StartWithBoosters({0, 0, 1}, kStuck);
    ASSERT_TRUE(StuckShown());
    // Closes the stuck panel, so that the booster bar and the board can be tapped.
    TapButtonAndWait(*Ui().stuckPanel->buttonLetMeCheckRect);
    TapBooster(BoosterIndex::Reverse);
    TapCell({0, 0});
    // Each pawn shows the other face of its pair, 0 becoming 1 and 2 becoming 3, although a single
    // cell was tapped. Neighbours still differ.
    EXPECT_EQ(BoardRows(Board().rules.boardState),
              (std::vector<std::string>{"131313", "313131", "131313", "313131", "131313", "313131"}));
    EXPECT_EQ(Saved().boosters, (std::vector<std::int32_t>{0, 0, 0}));
    Advance(0.3f);
    EXPECT_TRUE(StuckShown());
}

// A booster held selected past the hint's delay leaves every pawn on its slow shake: the hint's wait stopped with
// the selection.
TEST_F(BoosterTest, ABoosterLeftSelectedShakesNoPawnWithTheHint) {
    for (const BoosterIndex booster : {BoosterIndex::Flip, BoosterIndex::Bomb, BoosterIndex::Reverse}) {
        SCOPED_TRACE(static_cast<int>(booster));
        StartWithBoosters({1, 1, 1}, kMixed);
        // Without this check, the last expectation would also pass if the hint's wait had never
        // started.
        ASSERT_TRUE(Board().hintCor.Running());
        TapBooster(booster);
        // Longer than the ten seconds after which the hint would shake a pawn.
        Advance(12);
        const std::vector<std::string_view> states = PawnStates(Board());
        EXPECT_EQ(std::count(states.begin(), states.end(), "pawn_shakeslow"),
                  static_cast<std::ptrdiff_t>(states.size()));
        EXPECT_FALSE(Board().hintCor.Running());
    }
}

// Stopped shakes come back to rest, and pawns the refill brings back start at rest.
TEST_F(BoosterTest, EveryPawnIsAtRestAfterMovesAHintAndABoosterSelection) {
    StartWithBoosters({1, 0, 0}, {"000001", "000032", "232323", "323232", "232323", "323232"});
    for (int move = 0; move < 3; ++move) {
        // The accepted cells are looked up again for each move, because the blast and the refill
        // have changed the board.
        TapCell(AcceptedCells().front());
        ASSERT_TRUE(SettleMove());
    }
    game->Frame(kFrame);
    ExpectAllAtRest(Board());
    Advance(10.5f);  // the hint shakes its pawn, and the next tap stops it
    TapBooster(BoosterIndex::Flip);
    // Stops the sway partway through its cycle, where a pawn left as it stood would still be
    // tilted or swollen.
    Advance(0.4f);
    TapBooster(BoosterIndex::Flip);
    game->Frame(kFrame);
    ExpectAllAtRest(Board());
}

}  // namespace
}  // namespace game
