/*
 * Checks which rects of a 100 by 200 screen are drawn again when one list of draw records follows
 * another. Each test gives Damage a list before and a list after, then compares the rects with
 * ones worked out by hand, or, for many scattered changes, tests the properties they must have.
 * Comparisons of whole vectors also fix the order of the rects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/damage.h"

namespace engine {
namespace {

const PixelRect kScreen{0, 0, 100, 200};
const int kA = 0, kB = 0, kC = 0;  // stand-ins for drawables, told apart by address

// Adds up the area each rect shares with r and compares it with r's own. The sum is only right
// when the rects are disjoint, as an overlap would be counted twice and could make up for a gap.
bool Covers(const std::vector<PixelRect>& rects, const PixelRect& r) {
    long long inside = 0;
    for (const PixelRect& d : rects) {
        const PixelRect both = Intersection(d, r);
        inside += static_cast<long long>(both.width) * both.height;
    }
    return inside == static_cast<long long>(r.width) * r.height;
}

TEST(Damage, OldAndNewPartsOfWhatChangedClippedToTheScreen) {
    struct Case {
        std::string name;
        std::vector<DrawRecord> before, after;
        std::vector<PixelRect> damage;
    };
    const DrawRecord a{&kA, {8, 8, 8, 8}, 1}, b{&kB, {48, 96, 16, 16}, 2};
    // Where several rects are expected, they start and end on multiples of 8: columns 82 to 88
    // widen to 80 to 88, and rows 2 to 14 to 0 to 16. A lone change keeps its exact bounds, as the
    // move from (8, 8) to (13, 12) shows: 8 to 21 across and 8 to 20 down. The last case changes
    // 15000 of 20000 pixels, a share of 0.75 and so above the 0.6 passed below.
    const std::vector<Case> cases = {
        {"nothing changed", {a, b}, {a, b}, {}},
        {"appeared", {a}, {a, b}, {b.bounds}},
        {"vanished", {a, b}, {b}, {a.bounds}},
        {"drew otherwise in place", {a, b}, {a, {&kB, b.bounds, 3}}, {b.bounds}},
        {"moved apart: both places", {a, b}, {a, {&kB, {80, 160, 16, 16}, 2}}, {b.bounds, {80, 160, 16, 16}}},
        {"moved a little: one rect around both", {a}, {{&kA, {13, 12, 8, 8}, 1}}, {{8, 8, 13, 12}}},
        {"off the screen's edge", {}, {{&kC, {90, -5, 20, 10}, 1}}, {{90, 0, 10, 5}}},
        {"far apart in a band: a rect each", {}, {{&kA, {0, 0, 8, 16}, 1}, {&kB, {82, 2, 6, 12}, 1}},
         {{0, 0, 8, 16}, {80, 0, 8, 16}}},
        {"a short gap in a band: one rect over it", {}, {{&kA, {0, 0, 8, 16}, 1}, {&kB, {26, 2, 6, 12}, 1}},
         {{0, 0, 32, 16}}},
        {"a little wider below: one band", {}, {{&kA, {0, 0, 16, 8}, 1}, {&kB, {0, 8, 24, 8}, 1}}, {{0, 0, 24, 16}}},
        {"far apart below: a band each", {}, {{&kA, {0, 0, 8, 8}, 1}, {&kB, {80, 8, 8, 8}, 1}},
         {{0, 0, 8, 8}, {80, 8, 8, 8}}},
        {"most of the screen: all of it", {}, {{&kC, {0, 0, 100, 150}, 1}}, {kScreen}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Damage({c.before, {}}, {c.after, {}}, kScreen, 0.6f), c.damage);
    }
}

// A drawable of scattered pieces, as a burst of particles, redraws its pieces and not the rect around them all.
TEST(Damage, ADrawableRedrawsItsPartsNotTheirBounds) {
    const DrawList before{{{&kA, {0, 0, 100, 200}, 1, 0, 2}}, {{0, 0, 4, 4}, {96, 196, 4, 4}}};
    const DrawList after{{{&kA, {0, 0, 100, 200}, 2, 0, 2}}, {{2, 2, 4, 4}, {90, 190, 4, 4}}};
    const std::vector<PixelRect> damage = Damage(before, after, kScreen, 0.6f);
    // Old and new parts near the top left reach from 0 to 6, widened to 8. Those at the bottom
    // right start at (90, 190), which goes down to (88, 184), and end at the screen's corner,
    // where 100 is no multiple of 8.
    EXPECT_EQ(damage, (std::vector<PixelRect>{{0, 0, 8, 8}, {88, 184, 12, 16}}));
}

TEST(Damage, ManyScatteredChangesAreDisjointRectsInBandsCoveringThemAll) {
    std::vector<int> owners(30);
    DrawList after;
    // The squares step down the diagonal and start again at the left after 15 of them. The last
    // ends at row 179, so none is clipped and Covers can ask for each one whole.
    for (std::size_t i = 0; i < owners.size(); ++i) {
        const int at = static_cast<int>(i) * 6;
        after.records.push_back({&owners[i], {at % 90, at, 5, 5}, 1});
    }
    const std::vector<PixelRect> damage = Damage({}, after, kScreen, 0.6f);
    for (const DrawRecord& r : after.records) EXPECT_TRUE(Covers(damage, r.bounds));
    for (std::size_t i = 0; i < damage.size(); ++i) {
        for (std::size_t j = i + 1; j < damage.size(); ++j) {
            // This also backs the Covers check above, whose sum counts on disjoint rects.
            EXPECT_TRUE(Empty(Intersection(damage[i], damage[j])));
            // Top to bottom, and a band's rects all of one height.
            EXPECT_TRUE(damage[i].y < damage[j].y || (damage[i].y == damage[j].y && damage[i].x < damage[j].x &&
                                                       damage[i].height == damage[j].height));
        }
    }
}

}  // namespace
}  // namespace engine
