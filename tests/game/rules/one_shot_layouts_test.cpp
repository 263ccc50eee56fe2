/*
 * Checks the one-shot boards and the analysis that rates them by how many cells each tap reaches.
 * Two small boards built by hand test AnalyseTaps itself. The shipped layouts are then loaded and
 * analysed once for the suite, and the tests compare them with the order of difficulty the design
 * asks for, with the board rules and with each other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "game/rules/board_config.h"
#include "game/rules/board_rules.h"
#include "game/scene/scene_values.h"

namespace game {
namespace {

constexpr std::int32_t kCells = kOneShotSize * kOneShotSize;
const MoveThresholds kShipped = scene::kMoveThresholds;

// Takes the faces row by row. Entries left out of the braces are 0, so an empty list gives a board
// of a single face.
BoardConfig FromFaces(const std::array<int, kCells>& faces) {
    BoardConfig layout;
    for (int face : faces) layout.config.push_back({0, face});
    return layout;
}

TEST(AnalyseTaps, TriesEveryCellOnAFreshBoard) {
    // Two white pawns in a black board: tapping either makes a chain of 15 that flips and takes the other.
    const BoardConfig layout = FromFaces({1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    const LayoutTaps taps = AnalyseTaps(layout, kOneShotSize, kShipped);
    // Lists only the accepted taps, in row order, and the comparison is sensitive to that order.
    // Two of the five reach all 16 cells, which is the 2 expected in reachingAll.
    const std::vector<LayoutTap> expected = {
        {{0, 0}, 16}, {{0, 1}, 16}, {{0, 2}, 3}, {{1, 0}, 3}, {{1, 1}, 3},
    };
    EXPECT_EQ(taps.accepted, expected);
    EXPECT_EQ(taps.reachingAll, 2);
}

TEST(AnalyseTaps, ABoardOfOneFaceAcceptsNoTap) {
    const LayoutTaps taps = AnalyseTaps(FromFaces({}), kOneShotSize, kShipped);
    EXPECT_TRUE(taps.accepted.empty());
    EXPECT_EQ(taps.reachingAll, 0);
}

// The shipped set, loaded once through the bonus levels' own numbering.
struct ShippedLayouts : ::testing::Test {
    static std::vector<BoardConfig> layouts;  // layouts[n - 1] is layout n
    static std::vector<LayoutTaps> taps;

    static void SetUpTestSuite() {
        const engine::Assets assets(TURNSTONE_SOURCE_DIR "/content");
        for (std::int32_t n = 1; n <= kOneShotLayouts; ++n) {
            // Layout n is asked for by the odd number 2n - 1, so layouts 1, 2 and 3 are loaded
            // with 1, 3 and 5.
            auto loaded = LoadBoardConfig1Shot(assets, 2 * n - 1);
            ASSERT_TRUE(loaded) << loaded.error;
            // Has to run before the next line, which moves the layout away.
            taps.push_back(AnalyseTaps(*loaded.value, kOneShotSize, kShipped));
            layouts.push_back(std::move(*loaded.value));
        }
    }
    // Takes a plain function pointer, so the lambdas passed in cannot capture anything.
    static int Count(bool (*tier)(std::int32_t full)) {
        return static_cast<int>(std::count_if(taps.begin(), taps.end(),
                                              [tier](const LayoutTaps& t) { return tier(t.reachingAll); }));
    }
};
std::vector<BoardConfig> ShippedLayouts::layouts;
std::vector<LayoutTaps> ShippedLayouts::taps;

TEST_F(ShippedLayouts, AreBlackAndWhiteAndEachOffersAMove) {
    ASSERT_EQ(layouts.size(), static_cast<std::size_t>(kOneShotLayouts));
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        // Asserted before the loop below reads that many entries.
        ASSERT_EQ(layouts[i].config.size(), static_cast<std::size_t>(kCells)) << "layout " << i + 1;
        BoardRules rules;
        rules.thresholds = kShipped;
        rules.ResizeBoard(kOneShotSize, kOneShotSize, 1);
        for (std::int32_t cell = 0; cell < kCells; ++cell) {
            const PawnState state = layouts[i].config[cell];
            EXPECT_TRUE(state == (PawnState{0, 0}) || state == (PawnState{0, 1})) << "layout " << i + 1;
            // The cells are stored row by row: on a board 4 wide, cell 6 lies in row 1, column 2.
            rules.boardState[cell / kOneShotSize][cell % kOneShotSize] = state;
        }
        // Asks the board rules themselves for a move, apart from the tap analysis on the next
        // line. Both must find one.
        EXPECT_TRUE(rules.PossibleMoveFrom(0, 0).has_value()) << "layout " << i + 1;
        EXPECT_FALSE(taps[i].accepted.empty()) << "layout " << i + 1;
    }
}

TEST_F(ShippedLayouts, RunFromEasyToHardAndBackAgain) {
    // The minimums leave room below the design table, which holds 30 layouts with 6 or more full
    // taps, 30 with one or two, and 10 with none.
    EXPECT_GE(Count([](std::int32_t full) { return full >= 6; }), 25);
    EXPECT_GE(Count([](std::int32_t full) { return full == 1 || full == 2; }), 25);
    EXPECT_GE(Count([](std::int32_t full) { return full == 0; }), 5);
    int rises = 0;
    int falls = 0;
    for (std::size_t i = 1; i < taps.size(); ++i) {
        rises += taps[i].reachingAll > taps[i - 1].reachingAll ? 1 : 0;
        falls += taps[i].reachingAll < taps[i - 1].reachingAll ? 1 : 0;
    }
    EXPECT_GT(rises, 0);
    EXPECT_GT(falls, 0);
}

// The README's design rule: full taps by step of each block of ten, one row for each third of the set.
TEST_F(ShippedLayouts, FollowTheDesignRule) {
    struct Third {
        std::int32_t last;
        std::array<std::int32_t, 10> fullTaps;
    };
    // The blocks of ten are split 3, 4 and 3, and each row starts easy and ends with a layout that
    // no tap clears.
    const Third thirds[] = {
        {30, {12, 10, 8, 6, 5, 4, 3, 2, 1, 0}},
        {70, {10, 8, 6, 5, 4, 3, 2, 2, 1, 0}},
        {100, {8, 6, 5, 4, 3, 2, 2, 1, 1, 0}},
    };
    // Declared outside the loop so that each third carries on where the one before it stopped.
    std::int32_t n = 1;
    for (const Third& third : thirds) {
        for (; n <= third.last; ++n) {
            const LayoutTaps& t = taps[n - 1];
            // Layout 34 gives (34 - 1) % 10 = 3 and belongs to the second row, so it must have 5
            // full taps.
            EXPECT_EQ(t.reachingAll, third.fullTaps[(n - 1) % 10]) << "layout " << n;
            // Where only one or two taps clear the board, at least 8 must be accepted, so the
            // right one is not found simply for lack of others.
            if (t.reachingAll == 1 || t.reachingAll == 2) {
                EXPECT_GE(t.accepted.size(), 8u) << "layout " << n;
            }
        }
    }
    std::set<std::int32_t> bestOfUncleared;
    for (const LayoutTaps& t : taps) {
        if (t.reachingAll > 0) continue;
        std::int32_t best = 0;
        for (const LayoutTap& tap : t.accepted) best = std::max(best, tap.reached);
        bestOfUncleared.insert(best);
    }
    // Among the layouts that cannot be cleared, one must come within a cell of it with 15, and the
    // worst must stop at 6 or fewer. The set is sorted, so its first entry is the lowest, and the
    // count before it ensures that there is an entry to read.
    EXPECT_TRUE(bestOfUncleared.count(15) == 1 && *bestOfUncleared.begin() <= 6);
}

// The layout as a 16-bit number of its faces, after one of the 16 turns, mirrors and colour swaps.
int Transformed(const BoardConfig& layout, int symmetry) {
    int bits = 0;
    for (int r = 0; r < kOneShotSize; ++r) {
        for (int c = 0; c < kOneShotSize; ++c) {
            // Bits 1 and 2 mirror the rows and the columns, bit 4 swaps the axes and bit 8 swaps
            // the colours. Symmetry 5 sends cell (0, 1) to (3, 1) and then to (1, 3), which is a
            // quarter turn.
            int row = (symmetry & 1) ? kOneShotSize - 1 - r : r;
            int column = (symmetry & 2) ? kOneShotSize - 1 - c : c;
            if (symmetry & 4) std::swap(row, column);
            // Flipping the lowest bit swaps the colours only because the faces are 0 and 1.
            const int face = layout.config[r * kOneShotSize + c].y ^ ((symmetry & 8) ? 1 : 0);
            bits |= face << (row * kOneShotSize + column);
        }
    }
    return bits;
}

TEST_F(ShippedLayouts, AreAllDifferentBoards) {
    std::set<int> seen;
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        // The smallest of the 16 numbers stands for the whole family. Boards that are turns,
        // mirrors or colour swaps of one another share it, so the second of them fails to enter
        // the set.
        int canonical = Transformed(layouts[i], 0);
        for (int symmetry = 1; symmetry < 16; ++symmetry) {
            canonical = std::min(canonical, Transformed(layouts[i], symmetry));
        }
        EXPECT_TRUE(seen.insert(canonical).second) << "layout " << i + 1 << " repeats an earlier one";
    }
}

}  // namespace
}  // namespace game
