/*
 * Checks the text form of a board, where a digit from 0 to 3 is a cell and a slash separates rows.
 * Parsing yields either cells or a reason, and printing the cells must give back the same text.
 */
#include "game/rules/board_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

TEST(BoardRows, ReadsEachDigitAsItsColourAndPrintsItBack) {
    const BoardRowsResult read = ParseBoardLine("0123/3210");
    ASSERT_TRUE(read) << read.error;
    // Digits split into pair and face: 3 is {1, 1}, 2 is {1, 0}.
    const BoardCells expected = {{{0, 0}, {0, 1}, {1, 0}, {1, 1}}, {{1, 1}, {1, 0}, {0, 1}, {0, 0}}};
    EXPECT_EQ(*read.cells, expected);
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(BoardRows(*read.cells), (std::vector<std::string>{"0123", "3210"}));
    EXPECT_EQ(BoardLine(*read.cells), "0123/3210");
}

TEST(BoardRows, ReadsRectangularBoardsAndASingleCell) {
    // Two rows of seven, a single cell, and three rows of one.
    for (const char* line : {"0111111/2323232", "0", "2/3/1"}) {
        SCOPED_TRACE(line);
        const BoardRowsResult read = ParseBoardLine(line);
        ASSERT_TRUE(read) << read.error;
        EXPECT_EQ(BoardLine(*read.cells), line);
    }
}

TEST(BoardRows, RefusesWithTheReason) {
    struct Case {
        const char* line;
        const char* error;
    };
    // Row lengths are measured against row 0, so "/12" blames row 1 although row 0 is the empty
    // one. A slash at the end opens a further, empty row. Positions are given as row, then column.
    const Case cases[] = {
        {"", "the board has no cells"},
        {"/", "the board has no cells"},
        {"12/3", "row 1 has length 1, row 0 has length 2"},
        {"/12", "row 1 has length 2, row 0 has length 0"},
        {"12/30/", "row 2 has length 0, row 0 has length 2"},
        {"14/30", "cell (0,1) is '4', not a colour 0-3"},
        {"12/3x", "cell (1,1) is 'x', not a colour 0-3"},
        {"12/ 0", "cell (1,0) is ' ', not a colour 0-3"},
        {"12,30", "cell (0,2) is ',', not a colour 0-3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const BoardRowsResult read = ParseBoardLine(c.line);
        EXPECT_FALSE(read);
        EXPECT_EQ(read.error, c.error);
    }
    EXPECT_EQ(ParseBoardRows({}).error, "the board has no cells");
}

}  // namespace
}  // namespace game
