/*
 * Runs the whole game from a fixed seed and the source tree's content, and watches it through
 * BoardManager::instance. Taps and keys go in through the scene's input and are acted on in the
 * next frame. A tap on a pawn switches actionEnabled off, and it comes back once the turn, blast,
 * fall and refill are over. The tests step fixed frames to known moments of that sequence and
 * compare the board's nodes and states, with an idle frame as the sign that everything has come to
 * rest.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/rigid_body.h"
#include "engine/world/camera.h"
#include "game/board/board_manager.h"
#include "game/board/pawn.h"
#include "game/game.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The path is joined to the macro as adjacent literals, so TURNSTONE_SOURCE_DIR must be defined as
// a quoted string.
GameConfig Config() { return GameConfig{.seed = 7, .contentRoot = TURNSTONE_SOURCE_DIR "/content", .platform = nullptr, .clockNow = {}}; }

void Advance(Game& g, float seconds) {
    // Rounded to whole frames: 0.12 seconds is 7.2 frames and runs 7. Plain truncation could lose
    // a frame when a quotient falls just below a whole number.
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) g.Frame(kFrame);
}

engine::Vec2 ScreenPointOf(Game& g, engine::Vec3 world) {
    const engine::Vec3 p = engine::Camera::Main(g.scene())->WorldToScreenPoint(world);
    return {p.x, p.y};
}

TEST(FirstScene, BuildsASixBySixBoardOfBothPairsOnItsCells) {
    Game g(Config());
    g.Frame(kFrame);
    const BoardManager& board = *BoardManager::instance;
    ASSERT_EQ(board.pawnsTrans.size(), 6u);
    bool pairSeen[2] = {false, false};
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 6; ++c) {
            const engine::Vec3 at = board.pawnsTrans[r][c]->WorldPosition();
            EXPECT_NEAR(at.x, board.origin.x + c, 1e-4);
            // Rows count downwards while y points up, so row 4, column 2 lies at the origin plus
            // (2, -4).
            EXPECT_NEAR(at.y, board.origin.y - r, 1e-4);
            pairSeen[board.boardState[r][c].x] = true;
        }
    }
    EXPECT_TRUE(pairSeen[0] && pairSeen[1]);
    EXPECT_TRUE(board.actionEnabled);
}

TEST(FirstScene, ATapTurnsThePawnOverThenItsColumnFallsAndRefills) {
    Game g(Config());
    g.Frame(kFrame);
    BoardManager& board = *BoardManager::instance;
    const int row = 4, column = 2;
    // The nodes are remembered before the tap, because the fall moves them to other cells of
    // pawnsTrans.
    engine::Node* tapped = board.pawnsTrans[row][column];
    engine::Node* above = board.pawnsTrans[row - 1][column];
    const PawnState aboveState = board.boardState[row - 1][column];
    const float startAngle = tapped->Find("mesh")->localEulerAngles.x;

    g.scene().input.Tap(ScreenPointOf(g, board.origin + engine::Vec3{column, -row, 0}));
    g.Frame(kFrame);
    EXPECT_FALSE(board.actionEnabled);
    Advance(g, 0.12f);
    const engine::Node* mesh = tapped->Find("mesh");
    EXPECT_LT(mesh->localPosition.z, -0.1f);  // lifted toward the camera mid-turn
    // The window from 45 to 135 degrees is centred on a quarter turn, so it holds around the
    // middle of the flip without tying the test to an exact frame.
    EXPECT_LT(mesh->localEulerAngles.x, startAngle - 45);
    EXPECT_GT(mesh->localEulerAngles.x, startAngle - 135);
    Advance(g, 0.25f);
    // Either sign will do: the tapped node is off, or its cell already holds another node.
    EXPECT_FALSE(tapped->activeSelf() && tapped == board.pawnsTrans[row][column]);

    Advance(g, 1.5f);
    EXPECT_TRUE(board.actionEnabled);
    // The pawn that stood above fell into the blasted cell; the column is full again and at rest.
    EXPECT_EQ(board.pawnsTrans[row][column], above);
    EXPECT_EQ(board.boardState[row][column], aboveState);
    for (int r = 0; r < 6; ++r) {
        engine::Node* pawn = board.pawnsTrans[r][column];
        ASSERT_TRUE(pawn->activeInHierarchy());
        EXPECT_NEAR(pawn->WorldPosition().y, board.origin.y - r, 1e-3) << "row " << r;
    }
    EXPECT_TRUE(g.Frame(kFrame).Idle());
}

TEST(FirstScene, ATapOutsideTheBoardDoesNothing) {
    Game g(Config());
    g.Frame(kFrame);
    g.scene().input.Tap({540, 1880});
    g.Frame(kFrame);
    // A tap that starts a move has switched this off by the end of the next frame, so true means
    // that no move began.
    EXPECT_TRUE(BoardManager::instance->actionEnabled);
}

TEST(FirstScene, ASecondBoardManagerRemovesItselfAndTheGameClearsTheInstance) {
    {
        // The inner block ends the game's life before the last check, which looks at what its
        // destruction leaves in the static instance.
        Game g(Config());
        BoardManager* first = BoardManager::instance;
        engine::Node& extra = g.scene().root().CreateChild("extra");
        extra.AddComponent<BoardManager>();
        // The newcomer must not take over the instance even before the frame in which its node is
        // removed.
        EXPECT_EQ(BoardManager::instance, first);
        g.Frame(kFrame);
        EXPECT_EQ(g.scene().root().Find("extra"), nullptr);
        EXPECT_EQ(BoardManager::instance, first);
    }
    EXPECT_EQ(BoardManager::instance, nullptr);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The development key rebuilds the board even in the middle of a move, which then must not go on.
TEST(FirstScene, TheRebuildKeyMidMoveGivesAFreshBoardReadyForInput) {
    Game g(GameConfig{.seed = 7, .contentRoot = TURNSTONE_SOURCE_DIR "/content", .platform = nullptr, .clockNow = {}});
    g.Frame(1.0f / 60);
    BoardManager& board = *BoardManager::instance;
    // Kept only to be compared with the new root; it is not followed after the rebuild.
    const engine::Node* oldRoot = board.boardTrans;
    const engine::Vec3 cell = board.origin + engine::Vec3{1, -1, 0};
    const engine::Vec3 at = engine::Camera::Main(g.scene())->WorldToScreenPoint(cell);
    g.scene().input.Tap({at.x, at.y});
    for (int i = 0; i < 20; ++i) g.Frame(1.0f / 60);  // blasted, not yet refilled
    g.scene().input.PressKey(engine::Key::R);
    g.Frame(1.0f / 60);
    EXPECT_NE(board.boardTrans, oldRoot);
    EXPECT_TRUE(board.actionEnabled);
    // Two seconds is longer than the whole move takes in the tap test, so any step left over from
    // the interrupted move would have shown itself by now.
    for (int i = 0; i < 120; ++i) g.Frame(1.0f / 60);
    for (const auto& row : board.pawnsTrans) {
        for (const engine::Node* pawn : row) EXPECT_TRUE(pawn->activeInHierarchy());
    }
    EXPECT_TRUE(g.Frame(1.0f / 60).Idle());
}

}  // namespace
}  // namespace game
