/*
 * Exercises a move from tap to refill on small boards written as rows of digits. A cell holds a
 * pair in x and the visible face in y, so the digit is 2 * x + y and a flip changes only y. Solve
 * turns the tapped pawn, collects the connected group of its colour and, when the group is large
 * enough, flips it again and again as new pawns join. The blasted cells then go to a refill, which
 * drops the survivors and draws new pawns from a random source passed in. The search for a
 * possible move tries taps on the board itself and must put it back.
 */
#include "game/rules/board_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rules/board_rows.h"
#include "game/scene/scene_values.h"

namespace game {
namespace {

// The boards below are drawn for the values 3, 7 and 4: three pawns to blast, seven for the first
// flip, four new ones for a further flip. Other values change what many of them expect.
constexpr MoveThresholds kShipped = scene::kMoveThresholds;

// Needs at least one row, as the width is taken from the first. Resizing comes before the cells
// are copied in, so the stored row, column and pair counts match them. A board that does not parse
// fails the test but still returns the resized rules.
BoardRules Board(const std::vector<std::string>& rows, MoveThresholds thresholds = kShipped) {
    const BoardRowsResult read = ParseBoardRows(rows);
    EXPECT_TRUE(read) << read.error;
    BoardRules rules;
    rules.ResizeBoard(static_cast<std::int32_t>(rows.size()), static_cast<std::int32_t>(rows[0].size()), 2);
    rules.thresholds = thresholds;
    if (read) rules.boardState = *read.cells;
    return rules;
}

std::vector<std::string> Rows(const BoardRules& rules) { return BoardRows(rules.boardState); }

// Lets a braced list of positions stand inside the test macros, which would otherwise split it at
// its commas.
std::vector<CellPos> Cells(std::initializer_list<CellPos> cells) { return cells; }

TEST(RulesThresholdsProblem, NamesTheBrokenCondition) {
    struct Case {
        MoveThresholds thresholds;
        const char* problem;
    };
    // Bounds are inclusive: all ones is allowed, and so is a first flip limit equal to the
    // explosion limit.
    const Case cases[] = {
        {{3, 7, 4}, ""},
        {{1, 1, 1}, ""},
        {{0, 7, 4}, "nbMinForExplosion is 0, below 1"},
        {{3, 2, 4}, "nbMinFirstFlip (2) is below nbMinForExplosion (3)"},
        {{3, 7, 0}, "nbMinNextFlip is 0, below 1"},
    };
    for (const Case& c : cases) EXPECT_EQ(ThresholdsProblem(c.thresholds), c.problem);
    EXPECT_EQ(ThresholdsProblem(kShipped), "");
}

TEST(RulesCheckNeighbours, FindsTheGroupDepthFirstWithShortestRanks) {
    BoardRules rules = Board({"11", "11"});
    // FastSolve groups the pawns as they lie, without turning the start first as Solve does.
    const MoveGroup group = rules.FastSolve(0, 0);
    // Up, down, left, right: (0, 1) is first reached the long way round, then lowered to one step.
    EXPECT_EQ(group.bulkTiles, Cells({{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
    EXPECT_EQ(group.tileGeneration, (std::vector<std::int32_t>{0, 0, 0, 0}));
    EXPECT_EQ(group.tileRankInGeneration, (std::vector<std::int32_t>{0, 1, 2, 1}));
}

TEST(RulesCheckNeighbours, TheOtherPairNeverJoinsWhateverItsFace) {
    struct Case {
        std::vector<std::string> rows;
        std::int32_t size;
    };
    // In the first case the oranges have the same face value as the whites, so comparing faces
    // alone would let them join.
    const Case cases[] = {
        {{"313", "111"}, 4},  // orange shows the white face of its pair
        {{"202", "020"}, 1},  // blue shows the black face
        {{"0202", "2020"}, 1},
    };
    for (const Case& c : cases) {
        BoardRules rules = Board(c.rows);
        const MoveGroup group = rules.FastSolve(0, 1);
        EXPECT_EQ(group.Size(), c.size) << c.rows[0];
        for (const CellPos cell : group.bulkTiles) {
            EXPECT_EQ(rules.boardState[cell.x][cell.y].x, rules.boardState[0][1].x);
        }
    }
}

TEST(RulesCheckNeighbours, OnOneColourNestsNoDeeperThanTheBoard) {
    for (const std::int32_t size : {3, 6, 12}) {
        BoardRules rules;
        rules.ResizeBoard(size, size, 1);
        // Off centre on the larger boards, such as (6, 4) on 12 x 12, so that the distances to the
        // four edges differ.
        const CellPos start{size / 2, size / 3};
        const MoveGroup group = rules.FastSolve(start.x, start.y);
        ASSERT_EQ(group.Size(), size * size);
        // Ranks are lowered when a shorter way turns up, yet the nesting may not pass one level
        // per cell, 144 on the largest board.
        EXPECT_LE(rules.deepestSearch(), size * size);
        for (std::size_t i = 0; i < group.bulkTiles.size(); ++i) {
            const CellPos cell = group.bulkTiles[i];
            // With a single colour nothing blocks the way, so the shortest rank is the number of
            // row steps plus column steps.
            EXPECT_EQ(group.tileRankInGeneration[i], std::abs(cell.x - start.x) + std::abs(cell.y - start.y));
        }
    }
}

TEST(RulesSolve, RefusesASmallGroupAndLeavesTheBoardAsItWas) {
    const std::vector<std::vector<std::string>> boards = {
        {"222", "202", "222"},  // the lone pawn turns white among blues
        {"222", "201", "222"},  // a pair of whites
        {"000", "000", "000"},  // one white in a sea of black
    };
    for (const auto& rows : boards) {
        BoardRules rules = Board(rows);
        const MoveResult move = rules.Solve({1, 1});
        EXPECT_FALSE(move.accepted) << rows[1];
        EXPECT_LT(move.group.Size(), kShipped.nbMinForExplosion);
        // The tapped pawn was turned to measure the group, so a refusal has to turn it back.
        EXPECT_EQ(Rows(rules), rows);
    }
}

// The tapped black pawn turns white and joins six whites: exactly nbMinFirstFlip, so the group flips once.
TEST(RulesSolve, AFlipThatBringsNothingIsUndone) {
    BoardRules rules = Board({"0111111", "2323232"});
    // The seven whites turn black, touch only blues and oranges below and turn back. The move
    // still counts, with every pawn in generation 0 and white as its final colour.
    const MoveResult move = rules.Solve({0, 0});
    EXPECT_TRUE(move.accepted);
    EXPECT_TRUE(move.lastFlipCancelled);
    EXPECT_EQ(Rows(rules), (std::vector<std::string>{"1111111", "2323232"}));
    EXPECT_EQ(move.group.tileGeneration, std::vector<std::int32_t>(7, 0));
    EXPECT_EQ(move.finalColor, 1);
}

TEST(RulesSolve, AGenerationBelowTheNextLimitStaysWithoutAFurtherFlip) {
    // Three blacks join after the flip, one short of nbMinNextFlip; the whites below would join a further flip.
    BoardRules rules = Board({"0111111", "0002222", "1112222"});
    const MoveResult move = rules.Solve({0, 0});
    EXPECT_TRUE(move.accepted);
    EXPECT_FALSE(move.lastFlipCancelled);
    // The top row stays black: a flip that brought pawns is kept, even when they are too few for
    // another one.
    EXPECT_EQ(Rows(rules), (std::vector<std::string>{"0000000", "0002222", "1112222"}));
    EXPECT_EQ(move.group.tileGeneration, (std::vector<std::int32_t>{0, 0, 0, 0, 0, 0, 0, 1, 1, 1}));
    EXPECT_EQ(move.finalColor, 0);
}

TEST(RulesSolve, ChainsWhileEachGenerationBringsEnough) {
    BoardRules rules = Board({"0111111", "0000222", "1112222"});
    // Seven whites turn black and four blacks join, which is just enough to flip again. The eleven
    // turn white, three whites join, and the chain ends there as three is below four.
    const MoveResult move = rules.Solve({0, 0});
    EXPECT_TRUE(move.accepted);
    EXPECT_EQ(Rows(rules), (std::vector<std::string>{"1111111", "1111222", "1112222"}));
    EXPECT_EQ(move.NbGenerations(), 3);
    EXPECT_EQ(move.finalColor, 1);
}

TEST(RulesSolve, RanksOfALaterGenerationCountFromTheOlderGroup) {
    BoardRules rules = Board({"0111111", "0000222", "0222222"});
    const MoveResult move = rules.Solve({0, 0});
    EXPECT_TRUE(move.accepted);
    // The search goes down from (1, 0) to (2, 0) before it turns right to (1, 1), hence the order
    // of the later pawns.
    EXPECT_EQ(move.group.bulkTiles,
              Cells({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {1, 0}, {2, 0}, {1, 1}, {1, 2}, {1, 3}}));
    EXPECT_EQ(move.group.tileGeneration, (std::vector<std::int32_t>{0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1}));
    // (2, 0) is one step further from the row of generation 0 than (1, 0).
    EXPECT_EQ(move.group.tileRankInGeneration, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 6, 0, 1, 0, 0, 0}));
    // Five new pawns flip the group once more, the flip finds no white and is undone.
    EXPECT_TRUE(move.lastFlipCancelled);
    EXPECT_EQ(Rows(rules), (std::vector<std::string>{"0000000", "0000222", "0222222"}));
}

TEST(RulesCheckIfCleanMove, TrueOnlyWhenNoPawnOfThePairIsLeft) {
    struct Case {
        std::vector<std::string> rows;
        bool cleanBlackWhite;
        bool cleanBlueOrange;
    };
    // The tap makes a group of three in the top row. In the first case these are the only pawns of
    // their pair, while blues and an orange remain, so just pair 0 is clean.
    const Case cases[] = {
        {{"100", "222", "232"}, true, false},
        {{"100", "222", "220"}, false, false},  // a black left in a corner
        {{"100", "222", "221"}, false, false},  // a white is of the same pair
        {{"322", "000", "000"}, false, true},
    };
    for (const Case& c : cases) {
        BoardRules rules = Board(c.rows);
        const MoveResult move = rules.Solve({0, 0});
        ASSERT_TRUE(move.accepted);
        // The group's own pawns are still on the board here, because blasting is a separate step,
        // so the check must leave them out.
        EXPECT_EQ(rules.CheckIfCleanMove(move.group, 0), c.cleanBlackWhite) << c.rows[2];
        EXPECT_EQ(rules.CheckIfCleanMove(move.group, 1), c.cleanBlueOrange) << c.rows[2];
    }
}

struct RulesRefill : ::testing::Test {
    // Without rows 1 and 3, column 3 reads 3, 2, 1, 0 from the top, so each survivor can be
    // recognised after the fall.
    BoardRules rules = Board({"000300", "000000", "000200", "000000", "000100", "000000"});
    engine::Random random{7};
};

TEST_F(RulesRefill, SurvivorsSettleInOrderAndNewPawnsStackFromTheLowestGap) {
    // The cells are passed with the lower one first; the result must not depend on their order
    // within the column.
    const std::vector<ColumnRefill> refills = rules.UpdateBoardState(Cells({{3, 3}, {1, 3}}), random, false);
    ASSERT_EQ(refills.size(), 1u);
    EXPECT_EQ(refills[0].column, 3);
    // Entries run from the top row down and give the row a pawn came from, with -1 for a new one.
    // Old rows 0, 2, 4 and 5 end up in rows 2 to 5.
    EXPECT_EQ(refills[0].sourceRow, (std::vector<std::int32_t>{-1, -1, 0, 2, 4, 5}));
    // Heights count upwards from the lowest new pawn, which has 0; a survivor has -1.
    EXPECT_EQ(refills[0].spawnHeight, (std::vector<std::int32_t>{1, 0, -1, -1, -1, -1}));
    const std::vector<std::string> rows = Rows(rules);
    EXPECT_EQ(std::string({rows[2][3], rows[3][3], rows[4][3], rows[5][3]}), "3210");
    // Taking out column 3 leaves five cells in a row, which no refill may have touched.
    for (const std::string& row : rows) EXPECT_EQ(row.substr(0, 3) + row.substr(4), "00000");
}

TEST_F(RulesRefill, AFullyBlastedColumnIsAllNew) {
    std::vector<CellPos> column;
    for (std::int32_t row = 0; row < 6; ++row) column.push_back({row, 0});
    const std::vector<ColumnRefill> refills = rules.UpdateBoardState(column, random, false);
    ASSERT_EQ(refills.size(), 1u);
    EXPECT_EQ(refills[0].column, 0);
    EXPECT_EQ(refills[0].sourceRow, std::vector<std::int32_t>(6, -1));
    EXPECT_EQ(refills[0].spawnHeight, (std::vector<std::int32_t>{5, 4, 3, 2, 1, 0}));
}

TEST_F(RulesRefill, TheTutorialsValuesComeFirstThenRandomPawns) {
    // Columns left to right, in each the lowest new pawn first; the random draws are made anyway.
    const std::vector<CellPos> blasted = Cells({{5, 4}, {0, 1}, {1, 1}});
    rules.tutoPredefinedSpawn = {3, 2};
    // Both copies are taken before any refill, so the two runs start from the same board and the
    // same random state.
    BoardRules plain = rules;
    engine::Random same = random;
    rules.UpdateBoardState(blasted, random, true);
    plain.UpdateBoardState(blasted, same, false);
    EXPECT_EQ(rules.spawnIndex, 2);
    // Column 1 comes before column 4 and fills from its lowest gap, so (1, 1) takes the 3 and (0,
    // 1) the 2.
    EXPECT_EQ(rules.boardState[1][1].Color(), PawnColor::Orange);
    EXPECT_EQ(rules.boardState[0][1].Color(), PawnColor::Blue);
    // With the list used up, column 4 gets the third draw. It matches the plain run only if the
    // first two draws were made as well.
    EXPECT_EQ(rules.boardState[0][4], plain.boardState[0][4]);
    // Without the tutorial flag the list is not consumed, although the copy has it too.
    EXPECT_EQ(plain.spawnIndex, 0);
}

// The bot's refill, which reports nothing, leaves the board and the random source as the game's does.
TEST_F(RulesRefill, TheQuietRefillIsTheSameRefill) {
    const std::vector<CellPos> blasted = Cells({{5, 4}, {0, 1}, {1, 1}, {3, 3}});
    rules.tutoPredefinedSpawn = {3, 2};
    BoardRules quiet = rules;
    engine::Random same = random;
    rules.UpdateBoardState(blasted, random, true);
    quiet.RefillBlasted(blasted, same, true);
    EXPECT_EQ(quiet.boardState, rules.boardState);
    EXPECT_EQ(quiet.spawnIndex, rules.spawnIndex);
    // The next numbers agree only if both refills drew equally often.
    EXPECT_EQ(same.Range(0, 1000000), random.Range(0, 1000000));
}

TEST(RulesSurvivalRefill, KeepsAnAttemptThatHasAMove) {
    BoardRules rules = Board({"020", "000", "000"});
    std::vector<CellPos> blasted;
    for (std::int32_t row = 1; row < 3; ++row) {
        for (std::int32_t column = 0; column < 3; ++column) blasted.push_back({row, column});
    }
    // A seed whose first refill has no move, so the kept one is a later attempt made on the restored board.
    engine::Random random;
    for (std::uint32_t seed = 1;; ++seed) {
        random.Seed(seed);
        // The trial runs on copies, so the seed found is still unused when the real call starts
        // and its first attempt repeats the failing refill.
        BoardRules first = rules;
        engine::Random draws = random;
        first.UpdateBoardState(blasted, draws, false);
        if (!first.PossibleMove(draws)) break;
    }
    const std::vector<ColumnRefill> refills = rules.UpdateWorkingBoardState(blasted, random, false);
    ASSERT_EQ(refills.size(), 3u);
    // Row 0 survives and lands at the bottom. An attempt made on an already refilled board would
    // drop a new pawn there and lose the "020".
    for (const ColumnRefill& refill : refills) EXPECT_EQ(refill.sourceRow, (std::vector<std::int32_t>{-1, -1, 0}));
    EXPECT_EQ(Rows(rules)[2], "020");
    EXPECT_TRUE(rules.PossibleMoveFrom(0, 0).has_value());
}

TEST(RulesSurvivalRefill, AfterAHundredFailuresTheLastAttemptStays) {
    // Nine cells can never form a group of ten, so no refill has a move. The call must give up and
    // still report the columns of its last attempt.
    BoardRules rules = Board({"000", "000", "000"}, {10, 10, 1});
    engine::Random random{3};
    const std::vector<ColumnRefill> refills = rules.UpdateWorkingBoardState(Cells({{0, 0}, {0, 1}, {0, 2}}), random, false);
    EXPECT_EQ(refills.size(), 3u);
    EXPECT_FALSE(rules.PossibleMoveFrom(0, 0).has_value());
}

TEST(RulesPossibleMove, FindsTheOnlyMoveFromEveryStartAndLeavesTheBoard) {
    const std::vector<std::string> rows = {"0331", "3202", "0312", "2030"};
    BoardRules rules = Board(rows);
    for (std::int32_t a = 0; a < 4; ++a) {
        for (std::int32_t b = 0; b < 4; ++b) {
            // Tapping the blue at (1, 1) turns it orange and joins it to four oranges. The rules
            // are not rebuilt between starts, so a trial tap left on the board would spoil the
            // next search.
            EXPECT_EQ(rules.PossibleMoveFrom(a, b), (CellPos{1, 1})) << a << "," << b;
            EXPECT_EQ(Rows(rules), rows);
        }
    }
    engine::Random random{11};
    // The seed does not matter, as the loop above found the same move from every start.
    EXPECT_EQ(rules.PossibleMove(random), (CellPos{1, 1}));
    EXPECT_EQ(Rows(rules), rows);
}

TEST(RulesPossibleMove, FindsNoneOnABoardWithoutAMove) {
    const std::vector<std::string> rows = {"02", "20"};
    // Whatever is tapped takes a colour that no other pawn shows, so a group never grows beyond
    // one.
    BoardRules rules = Board(rows);
    EXPECT_FALSE(rules.PossibleMoveFrom(1, 0).has_value());
    EXPECT_EQ(Rows(rules), rows);
}

TEST(RulesBoosters, FlipTurnsOnePawnAndReverseTurnsEveryPawnOver) {
    BoardRules rules = Board({"0123", "3210"});
    rules.FlipCell({1, 2});
    EXPECT_EQ(Rows(rules), (std::vector<std::string>{"0123", "3200"}));
    rules.ReverseBoard();
    EXPECT_EQ(Rows(rules), (std::vector<std::string>{"1032", "2311"}));
}

TEST(RulesSetWorkingRandomBoard, DrawsUntilABoardHasAMove) {
    BoardRules rules;
    rules.ResizeBoard(3, 3, 2);
    // This board is not made by the helper, so the thresholds must be set before the drawing
    // judges whether a move exists.
    rules.thresholds = kShipped;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        engine::Random random{seed};
        rules.SetWorkingRandomBoard(random);
        EXPECT_TRUE(rules.PossibleMoveFrom(0, 0).has_value()) << seed;
    }
}

TEST(RulesCounterGoalIndices, ListsEachColoursGoalsInGoalOrder) {
    // The result is indexed by colour. The black and white goal counts for both of its colours, so
    // goal 0 appears under black and under white.
    const auto indices = CounterGoalIndices({Goal::BlackWhite, Goal::GroupBlack});
    EXPECT_EQ(indices[0], (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(indices[1], (std::vector<std::int32_t>{0}));
    EXPECT_TRUE(indices[2].empty());
    EXPECT_TRUE(indices[3].empty());
}

// Whatever board was there before: each layout value v becomes pair v / 2 showing face v mod 2.
TEST(RulesLoadBoardConfigTuto, FillsTheFiveByFiveLayoutOfBothPairs) {
    BoardRules rules;
    // Starts from another size and a single pair, so the load has to set all three counts itself.
    rules.ResizeBoard(3, 3, 1);
    rules.LoadBoardConfigTuto();
    EXPECT_EQ(rules.nbRows, 5);
    EXPECT_EQ(rules.nbColumns, 5);
    EXPECT_EQ(rules.nbPawnTypes, 2);
    for (std::int32_t r = 0; r < 5; ++r) {
        for (std::int32_t c = 0; c < 5; ++c) {
            const PawnState cell = rules.boardState[r][c];
            EXPECT_EQ(2 * cell.x + cell.y, kTutoBoard5[r][c]) << r << "," << c;
            // The sum alone could hide a bad pair: pair -1 with face 5 also gives 3.
            EXPECT_GE(cell.x, 0);
            EXPECT_LT(cell.x, 2);
        }
    }
}

}  // namespace
}  // namespace game
