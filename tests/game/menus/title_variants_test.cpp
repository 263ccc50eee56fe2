/*
 * Checks the title from letter shapes to animation steps. LayOutTitle turns glyphs into pawn
 * spots, GroupTitle sorts the pawn indices into columns, lines and letters, and MakeTitleVariant
 * builds timed steps from those groups. The tests replay the steps on a clock of their own, so
 * they need no scene. Two titles are used, since odd and even group counts take different paths
 * through the pairing from both ends.
 */
#include "game/menus/title_variants.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/scene/title_values.h"

namespace game {
namespace {

// The shipped letters and gap, so a change to the scene values is tested here as well.
TitleGroups OurTitle() { return GroupTitle(LayOutTitle(scene::kTitleLetters, scene::kTitleLetterGap)); }

// Two short letters with even counts of columns and lines, where ours has odd ones.
TitleGroups SmallTitle() {
    static const TitleGlyph h{{"#.#", "###", "#.#", "#.#"}};
    static const TitleGlyph i{{"#", "#", "#", "#"}};
    static const TitleGlyph kLetters[] = {h, i};
    // The gap of 1 separates the letters. The h has 9 pawns in 3 columns and the i has 4 in one,
    // which makes 4 columns and 4 lines.
    return GroupTitle(LayOutTitle(kLetters, 1));
}

// Checks that a table splits the pawns without gaps or overlaps: a missing pawn counts 0 and a
// repeated one 2. An index past nbPawns makes at() throw, which fails the test instead of writing
// outside the vector. The name tells in the failure text which table was wrong.
void ExpectEachPawnOnce(const std::vector<std::vector<int>>& table, int nbPawns, const char* name) {
    std::vector<int> seen(static_cast<std::size_t>(nbPawns), 0);
    for (const auto& group : table) {
        EXPECT_FALSE(group.empty()) << name;
        for (const int pawn : group) ++seen.at(static_cast<std::size_t>(pawn));
    }
    for (int pawn = 0; pawn < nbPawns; ++pawn) EXPECT_EQ(seen[static_cast<std::size_t>(pawn)], 1) << name << " pawn " << pawn;
}

TEST(TitleLayout, TurnstoneIsEightyFourPawnsAndEachTableCoversEveryPawnOnce) {
    const std::vector<TitleSpot> spots = LayOutTitle(scene::kTitleLetters, scene::kTitleLetterGap);
    const TitleGroups groups = GroupTitle(spots);
    EXPECT_EQ(groups.nbPawns, 84);
    EXPECT_EQ(groups.columns.size(), 29u);
    EXPECT_EQ(groups.lines.size(), 5u);
    EXPECT_EQ(groups.letters.size(), 9u);
    ExpectEachPawnOnce(groups.columns, groups.nbPawns, "columns");
    ExpectEachPawnOnce(groups.lines, groups.nbPawns, "lines");
    ExpectEachPawnOnce(groups.letters, groups.nbPawns, "letters");
    // Left to right and top to bottom, within the grid the scene lays out.
    for (std::size_t c = 1; c < groups.columns.size(); ++c) {
        // Comparing the first pawn of neighbouring groups is enough for the order, and the strict
        // comparison also rules out one column split into two groups.
        EXPECT_LT(spots[static_cast<std::size_t>(groups.columns[c - 1][0])].column,
                  spots[static_cast<std::size_t>(groups.columns[c][0])].column);
    }
    for (const TitleSpot& spot : spots) {
        EXPECT_LT(spot.column, scene::kTitleColumns);
        EXPECT_LT(spot.line, scene::kTitleLines);
    }
    // The first letter, T, is its bar then its stem.
    EXPECT_EQ(groups.letters[0], (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    // Pawns are numbered letter by letter, so the foot of the T's stem, pawn 6, comes first in the
    // bottom line.
    EXPECT_EQ(groups.lines[4].front(), 6);
}

TEST(TitleVariants, FromBothEndsPairsItemsAndFlipsAnOddMiddleAtTwoStepsInARow) {
    using Steps = std::vector<std::vector<int>>;
    // Step i pairs item i with item n - 1 - i, and the steps run on past the middle, so the pairs
    // return mirrored and an item appears in two steps. An odd middle has no partner and gets two
    // steps of its own: 4 items take 4 steps, 5 items take 6.
    EXPECT_EQ(FromBothEnds(4), (Steps{{0, 3}, {1, 2}, {2, 1}, {3, 0}}));
    EXPECT_EQ(FromBothEnds(5), (Steps{{0, 4}, {1, 3}, {2}, {2}, {3, 1}, {4, 0}}));
    EXPECT_EQ(FromBothEnds(1), (Steps{{0}, {0}}));
}

// Every variant on both titles: each pawn flipped twice, its second flip no sooner than its turn has ended.
// The variants that turn back on themselves do so with no time to spare.
TEST(TitleVariants, EveryVariantFlipsEachPawnTwiceAndNeverWhileItTurns) {
    // For these variants the shortest gap must equal the flip duration, so a change that merely
    // slows them down fails too.
    const std::set<int> tight = {2, 6, 11, 17, 18};
    for (const auto& [titleName, groups] : {std::pair{"ours", OurTitle()}, std::pair{"small", SmallTitle()}}) {
        for (int anim = 1; anim <= kTitleVariants; ++anim) {
            SCOPED_TRACE(std::string(titleName) + " Anim_" + std::to_string(anim));
            // Seeding with the variant's number gives each variant its own repeatable draw.
            engine::Random random(anim);
            const TitleVariant variant =
                MakeTitleVariant(anim, groups, scene::kTitleTimings, scene::kTitleRoundPause, random);
            std::vector<std::vector<double>> flips(static_cast<std::size_t>(groups.nbPawns));
            double now = 0;
            for (const TitleStep& step : variant.steps) {
                // A step's pawns flip together at the current time; the wait is added afterwards
                // because it separates this step from the next.
                for (const int pawn : step.pawns) flips.at(static_cast<std::size_t>(pawn)).push_back(now);
                now += step.waitAfter;
            }
            double smallestGap = 1e9;
            for (std::size_t pawn = 0; pawn < flips.size(); ++pawn) {
                // This must stop the test on failure, because the next line reads both flip times.
                ASSERT_EQ(flips[pawn].size(), 2u) << "pawn " << pawn;
                smallestGap = std::min(smallestGap, flips[pawn][1] - flips[pawn][0]);
            }
            const double flip = variant.timing.flipDuration;
            // The allowance covers the rounding of the summed waits.
            EXPECT_GE(smallestGap, flip - 1e-5);
            if (tight.contains(anim)) {
                EXPECT_NEAR(smallestGap, flip, 1e-5);
            }
        }
    }
}

TEST(TitleVariants, RandomOrdersAreDrawnAnewAndTheLetterShuffleKeptForBothRounds) {
    const TitleGroups groups = OurTitle();
    engine::Random random(3);
    const TitleVariant letters = MakeTitleVariant(16, groups, scene::kTitleTimings, scene::kTitleRoundPause, random);
    ASSERT_EQ(letters.steps.size(), 18u);
    // With nine letters, steps 0 to 8 are the first round and 9 to 17 the second, which must
    // repeat the same shuffled order.
    for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(letters.steps[i].pawns, letters.steps[i + 9].pawns);
    // Both calls share one generator, whose state moves on between them, so the second order must
    // differ from the first.
    const TitleVariant lines = MakeTitleVariant(12, groups, scene::kTitleTimings, scene::kTitleRoundPause, random);
    const TitleVariant again = MakeTitleVariant(12, groups, scene::kTitleTimings, scene::kTitleRoundPause, random);
    std::vector<std::vector<int>> first, second;
    for (const TitleStep& step : lines.steps) first.push_back(step.pawns);
    for (const TitleStep& step : again.steps) second.push_back(step.pawns);
    EXPECT_NE(first, second);
}

TEST(TitleVariants, TheLevelChoosesTheVariant) {
    // Levels 1, 19 and 37 give the same variant, 18 levels apart. Within that round the variant is
    // not simply the level: 4 gives 5, 12 gives 18 and 18 gives 13. Levels of 0 and below fall
    // back to variant 1.
    const std::pair<int, int> cases[] = {{1, 1}, {19, 1}, {18, 13}, {2, 2}, {4, 5}, {12, 18}, {37, 1}, {0, 1}, {-40, 1}};
    for (const auto& [level, anim] : cases) EXPECT_EQ(TitleAnimForLevel(level), anim) << "level " << level;
}

}  // namespace
}  // namespace game
