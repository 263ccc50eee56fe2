#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/world/camera.h"
#include "game/board/pawn.h"
#include "game/board/token_mover.h"
#include "game/scene/level_kinds.h"
#include "game/scene/scene_values.h"
#include "tests/flows/board_fixture.h"

namespace game {
namespace {

// Pawns of the level's remaining goals that a tap would blast.
int GoalPawns(const LevelManager& level, BoardRules probe, CellPos cell) {
    const MoveResult move = probe.Solve(cell);
    int counted = 0;
    for (std::size_t j = 0; j < level.goals.size(); ++j) {
        if (level.nbByGoal[j] > 0 && GoalAcceptsColor(level.goals[j], static_cast<PawnColor>(move.finalColor))) {
            counted += move.group.Size();
        }
    }
    return counted;
}

int ActiveTokens(const BoardManager& board) {
    int active = 0;
    for (const auto& row : board.tokens) {
        for (const auto& cell : row) {
            for (const TokenMover* token : cell) active += token->node().activeSelf() ? 1 : 0;
        }
    }
    for (const TokenMover* token : board.tokensGroup) active += token->node().activeSelf() ? 1 : 0;
    return active;
}

TEST_F(BoardFlowTest, TheSecondLevelIsWonThroughTapsOnTheBoard) {
    StartLevel(2);
    ASSERT_EQ(Board().rules.nbRows, 6);
    ASSERT_TRUE(Board().actionEnabled);
    const int budget = Level().nbMoves;
    int accepted = 0;
    while (Level().gameRunning && Level().nbMoves > 0) {
        const std::vector<CellPos> cells = AcceptedCells();
        ASSERT_FALSE(cells.empty());
        const CellPos best = *std::max_element(cells.begin(), cells.end(), [&](CellPos a, CellPos b) {
            return GoalPawns(Level(), Board().rules, a) < GoalPawns(Level(), Board().rules, b);
        });
        TapCell(best);
        ++accepted;
        EXPECT_EQ(Level().nbMoves, budget - accepted);
        ASSERT_TRUE(SettleMove());
    }
    EXPECT_FALSE(Level().GoalRemaining());
    ASSERT_TRUE(WaitForEndPanel());
    EXPECT_TRUE(FinalShown());
    for (std::size_t i = 0; i < Level().goals.size(); ++i) {
        EXPECT_TRUE(InGameUI::instance->goalCounters.goalCounterTick[i]->activeSelf());
        EXPECT_FALSE(InGameUI::instance->goalCounters.goalCounterTxt[i]->node().activeSelf());
    }
    // Every pawn is back on the board, in its cell, at rest.
    Advance(2);
    for (int r = 0; r < Board().rules.nbRows; ++r) {
        for (int c = 0; c < Board().rules.nbColumns; ++c) {
            const engine::Node& pawn = *Board().pawnsTrans[r][c];
            EXPECT_TRUE(pawn.activeSelf());
            EXPECT_NEAR(pawn.WorldPosition().y, Board().origin.y - r, 2e-3) << r << "," << c;
        }
    }
    EXPECT_EQ(ActiveTokens(Board()), 0);
}

TEST_F(BoardFlowTest, ARefusedTapFlipsThePawnBackAndCostsNothing) {
    StartLevel(2);
    SetBoard({"232323", "323232", "232323", "323232", "232323", "320000"});
    const auto before = Board().rules.boardState;
    const engine::Node* mesh = Board().pawnsTrans[5][3]->Find("mesh");
    const float angle = mesh->localEulerAngles.x;
    TapCell({5, 3});  // a black pawn among black ones turns white alone
    EXPECT_FALSE(Board().actionEnabled);
    Advance(0.3f);
    EXPECT_LT(mesh->localEulerAngles.x, angle - 90);  // turned over halfway through the flip and back
    Advance(0.35f);
    EXPECT_TRUE(Board().actionEnabled);
    EXPECT_FLOAT_EQ(mesh->localEulerAngles.x, angle);
    EXPECT_EQ(Board().rules.boardState, before);
    EXPECT_EQ(Level().nbMoves, Level().data.nbMoves);

    // Once everything has settled the game sleeps until the hint is due.
    Advance(2);
    const engine::Activity idle = game->Frame(kFrame);
    EXPECT_TRUE(idle.Idle());
    EXPECT_LT(idle.wakeIn, 8.5);
}

TEST_F(BoardFlowTest, BlastedPawnsSendOneTokenPerPawnAndGoalAndOnePerLargeEnoughGroup) {
    struct Case {
        const char* name;
        std::vector<Goal> goals;
        std::vector<std::int32_t> goalSubUnits;
        std::string secondRow;  // with the tapped pawn's row, the black group
        int tokens;
        std::vector<std::int32_t> counted;
    };
    const std::vector<Case> cases = {
        {"two colour goals", {Goal::Black, Goal::BlackWhite}, {0, 0}, "000032", 20, {10, 10}},
        {"group of 10", {Goal::GroupBlack}, {10}, "000032", 1, {1}},
        {"group of 9", {Goal::GroupBlack}, {10}, "000232", 0, {0}},
        {"other colour", {Goal::White, Goal::Blue}, {0, 0}, "000032", 0, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWith([](PlayerData& p) { p.level = 3; });
        Level().goals = c.goals;
        Level().goalSubUnits = c.goalSubUnits;
        Level().nbByGoal.assign(c.goals.size(), 50);
        Play();
        SetBoard({"000001", c.secondRow, "232323", "323232", "232323", "323232"});
        TapCell({0, 5});  // the group's flip is undone for want of white neighbours, then it blasts
        int sent = 0;
        for (float t = 0; t < 5; t += kFrame) {
            game->Frame(kFrame);
            sent = std::max(sent, ActiveTokens(Board()));
        }
        EXPECT_EQ(sent, c.tokens);
        for (std::size_t j = 0; j < c.goals.size(); ++j) EXPECT_EQ(50 - Level().nbByGoal[j], c.counted[j]) << j;
        EXPECT_EQ(ActiveTokens(Board()), 0);
    }
}

// Searches for a possible move reuse the rules' group lists; a move being shown must not change under them.
TEST_F(BoardFlowTest, SearchesDuringAMovesShowLeaveTheMoveAsItWasDecided) {
    StartWith([](PlayerData& p) { p.level = 3; });
    Level().goals = {Goal::Black};
    Level().goalSubUnits = {0};
    Level().nbByGoal = {50};
    Play();
    SetBoard({"000001", "000032", "232323", "323232", "232323", "323232"});
    const MoveResult decided = Probe({0, 5});
    ASSERT_EQ(decided.group.Size(), 10);
    TapCell({0, 5});
    for (float t = 0; t < 5; t += kFrame) {
        EXPECT_TRUE(Board().PossibleMove());  // a search of other groups, every frame of the show
        game->Frame(kFrame);
    }
    EXPECT_EQ(Level().nbByGoal[0], 50 - decided.group.Size());
}

// The one-move board is left and the survival board built before a frame has ended: the tap that follows may
// only reach the survival board, whose cells are fewer.
TEST_F(BoardFlowTest, ATapRightAfterANewBoardIsBuiltReachesTheNewBoardOnly) {
    StartWith([](PlayerData& p) {
        p.level = 9;
        p.bonusLevel = 1;
        p.yellowStars = 1000;
    });
    PressBonus();
    game->Frame(kFrame);
    PlayToTheEnd();
    CloseReward();
    PressBonus();
    ASSERT_EQ(Level().kind, LevelKind::SurvivalBonus);
    const std::vector<CellPos> cells = AcceptedCells();
    ASSERT_FALSE(cells.empty());
    TapCell(cells.back());
    EXPECT_EQ(Level().nbMoves, scene::kSurvivalBonusMoves - 1);
}

TEST_F(BoardFlowTest, TheRefillReusesEachColumnsBlastedNodesStackedAboveTheBoard) {
    StartLevel(3);
    // The tapped white pawn at (2,1) joins the four blacks around it: column 0 loses rows 1 and 3, column 1 rows 1
    // to 3.
    SetBoard({"232323", "003232", "212323", "003232", "232323", "323232"});
    const auto states = Board().rules.boardState;
    const auto nodes = Board().pawnsTrans;
    TapCell({2, 1});
    for (int frame = 0; Board().newlyAssignedPawnTrans.empty(); ++frame) {
        ASSERT_LT(frame, 600);
        game->Frame(kFrame);
    }
    // Placed this frame; gravity has not moved them yet.
    const auto at = [&](int row, int column) { return Board().pawnsTrans[row][column]->localPosition; };
    const float spawn = Board().origin.y + scene::kSpawnYOffset;
    for (const auto& [row, column, height] : {std::tuple{1, 0, 0}, {0, 0, 1}, {2, 1, 0}, {1, 1, 1}, {0, 1, 2}}) {
        SCOPED_TRACE(testing::Message() << row << "," << column);
        EXPECT_FLOAT_EQ(at(row, column).y, spawn + static_cast<float>(height));
        EXPECT_FLOAT_EQ(at(row, column).x, Board().origin.x + static_cast<float>(column));
        EXPECT_TRUE(Board().pawnsTrans[row][column]->activeSelf());
    }
    EXPECT_EQ(Board().newlyAssignedPawnTrans.size(), 5u);
    // Survivors keep their order and settle at the bottom of their column.
    for (const auto& [from, to] : {std::pair{5, 5}, {4, 4}, {2, 3}, {0, 2}}) {
        EXPECT_EQ(Board().pawnsTrans[to][0], nodes[from][0]) << from;
        EXPECT_EQ(Board().rules.boardState[to][0], states[from][0]) << from;
    }
    for (int row = 0; row < 6; ++row) {
        EXPECT_EQ(Board().pawnsTrans[row][3], nodes[row][3]);
        EXPECT_EQ(Board().rules.boardState[row][3], states[row][3]);
    }
}

TEST_F(BoardFlowTest, TheLastMoveWithoutAWinOffersThreeMoreMoves) {
    StartLevel(2);
    Level().nbMoves = 1;
    TapCell(AcceptedCells().front());
    EXPECT_EQ(Level().nbMoves, 0);
    ASSERT_TRUE(SettleMove());
    EXPECT_TRUE(ContinueShown());
    EXPECT_TRUE(Level().gameRunning);
}

TEST_F(BoardFlowTest, TheHintShakesAPossibleMoveAfterTenSecondsWhileTheGameRuns) {
    struct Case {
        const char* name;
        bool hintOn;
        bool stopped;  // the game stops (a panel opens) while the hint waits
        bool shakes;
    };
    const Case cases[] = {{"on", true, false, true}, {"off", false, false, false}, {"stopped", true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWith([&c](PlayerData& p) {
            p.level = 2;
            p.hintOn = c.hintOn;
        });
        Play();
        const CellPos hint = Board().hintTile;
        const engine::Animator& anim = *Board().pawnsTrans[hint.x][hint.y]->GetComponent<Pawn>()->anim;
        Advance(5);
        if (c.stopped) Level().gameRunning = false;
        Advance(4.9f);
        EXPECT_NE(anim.CurrentStateName(), "pawn_shakehint");
        Advance(0.2f);
        EXPECT_EQ(anim.CurrentStateName() == "pawn_shakehint", c.shakes);
        EXPECT_TRUE(Probe(hint).accepted);
    }
}

TEST_F(BoardFlowTest, EachKindOfLevelGetsItsBoard) {
    struct Case {
        const char* name;
        int level;
        int bonusLevel;  // 0: a standard level
        int size;
        int pawnTypes;
        float halfTurn;
        float flipWait;
    };
    // The first level turns slower, so a new player can follow it.
    const Case cases[] = {
        {"first level", 1, 0, 5, 2, 0.3f, 0.25f},
        {"standard", 9, 0, 6, 2, 0.25f, 0.2f},
        {"one move", 9, 1, 4, 1, 0.25f, 0.2f},
        {"survival", 9, 2, 3, 2, 0.25f, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWith([&c](PlayerData& p) {
            p.level = c.level;
            p.bonusLevel = std::max(c.bonusLevel, 1);
            p.yellowStars = 50;
        });
        // The first level needs no press: a new player goes straight in.
        if (c.bonusLevel > 0) {
            PressBonus();
        } else if (c.level > 1) {
            PressPlay();
        }
        AwaitBoardOpen();
        EXPECT_EQ(Board().rules.nbRows, c.size);
        EXPECT_EQ(Board().rules.nbColumns, c.size);
        EXPECT_EQ(Board().rules.nbPawnTypes, c.pawnTypes);
        EXPECT_EQ(Board().pawnsTrans.size(), static_cast<std::size_t>(c.size));
        EXPECT_TRUE(Board().actionEnabled);
        EXPECT_FLOAT_EQ(Board().flipWFS, c.flipWait);
        game->Frame(kFrame);
        const auto* plate = game->scene().root().Find("BoardPlane")->GetComponent<engine::MeshRenderer>();
        EXPECT_FLOAT_EQ(plate->size.x, static_cast<float>(c.size) + 2 * scene::kPlaneMargin);
        // The curtain's lower edge shows between the top row and the lowest spawn point of a new pawn.
        const engine::Node& curtain = *game->scene().root().Find("BoardCurtain");
        ASSERT_TRUE(curtain.activeSelf());
        const engine::Camera& camera = *engine::Camera::Main(game->scene());
        const auto screenY = [&](engine::Vec3 world) { return camera.WorldToScreenPoint(world).y; };
        const float curtainEdge = screenY(curtain.WorldPosition() - engine::Vec3{0, scene::kCurtainSize.y * 0.5f, 0});
        EXPECT_GT(curtainEdge, screenY(Board().origin + engine::Vec3{0, 0.5f, 0}));
        EXPECT_LT(curtainEdge, screenY(Board().origin + engine::Vec3{0, scene::kSpawnYOffset - scene::kPawnRadius, 0}));
        EXPECT_FLOAT_EQ(Board().pawnsTrans[0][0]->GetComponent<Pawn>()->flipDuration, c.halfTurn);
        for (int r = 0; r < c.size; ++r) {
            for (int col = 0; col < c.size; ++col) {
                const PawnState cell = Board().rules.boardState[r][col];
                EXPECT_LT(cell.x, c.pawnTypes);
            }
        }
    }
}

TEST_F(BoardFlowTest, BonusLevelsEndThroughTheirMoves) {
    struct Case {
        int bonusLevel;
        int moves;
    };
    for (const Case c : {Case{1, 1}, Case{2, 10}}) {
        SCOPED_TRACE(c.bonusLevel);
        StartWith([&c](PlayerData& p) {
            p.level = 9;
            p.bonusLevel = c.bonusLevel;
            p.yellowStars = 50;
        });
        PressBonus();
        PlayToTheEnd();
        const int played = c.moves - Level().nbMoves;
        EXPECT_TRUE(RewardShown());
        // A survival board may run out of possible moves before its ten.
        EXPECT_LE(played, c.moves);
        EXPECT_TRUE(c.moves > 1 || played == 1);
        EXPECT_EQ(ActiveTokens(Board()), 0);
    }
}

TEST_F(BoardFlowTest, ATapOffTheBoardOrWhileInputIsClosedDoesNothing) {
    StartLevel(2);
    const auto before = Board().rules.boardState;
    game->scene().input.Tap({540, 1880});
    game->Frame(kFrame);
    EXPECT_TRUE(Board().actionEnabled);
    Board().actionEnabled = false;
    TapCell(AcceptedCells().front());
    EXPECT_EQ(Board().rules.boardState, before);
    EXPECT_EQ(Level().nbMoves, Level().data.nbMoves);
}

// The development key rebuilds the board even in the middle of a move, which then must not go on.
TEST_F(BoardFlowTest, TheRebuildKeyMidMoveGivesAFreshBoardReadyForInput) {
    StartLevel(2);
    Board().developmentKeys = true;
    const engine::Node* oldRoot = Board().boardTrans;
    TapCell(AcceptedCells().front());
    Advance(1.2f);
    game->scene().input.PressKey(engine::Key::R);
    game->Frame(kFrame);
    EXPECT_NE(Board().boardTrans, oldRoot);
    EXPECT_TRUE(Board().actionEnabled);
    Advance(2);
    for (const auto& row : Board().pawnsTrans) {
        for (const engine::Node* pawn : row) EXPECT_TRUE(pawn->activeInHierarchy());
    }
}

TEST_F(BoardFlowTest, ASecondBoardManagerRemovesItself) {
    StartLevel(2);
    BoardManager* first = BoardManager::instance;
    engine::Node& extra = game->scene().root().CreateChild("extra");
    extra.AddComponent<BoardManager>();
    game->Frame(kFrame);
    EXPECT_EQ(game->scene().root().Find("extra"), nullptr);
    EXPECT_EQ(BoardManager::instance, first);
}

}  // namespace
}  // namespace game
