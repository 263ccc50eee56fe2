/*
 * Checks which parts of the screen need redrawing, worked out by comparing the draw records of two
 * frames. A record names its drawable by address and holds its bounds and a number that differs
 * when it looks different. The expected rects are the old and new places of whatever changed,
 * joined and clipped to the screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/damage.h"

namespace engine {
namespace {

const PixelRect kScreen{0, 0, 100, 200};
const int kA = 0, kB = 0, kC = 0;  // stand-ins for drawables, told apart by address

TEST(Damage, OldAndNewBoundsOfWhatChangedMergedAndClippedToTheScreen) {
    struct Case {
        std::string name;
        std::vector<DrawRecord> before, after;
        std::vector<PixelRect> damage;
    };
    const DrawRecord a{&kA, {10, 10, 10, 10}, 1}, b{&kB, {50, 100, 20, 20}, 2};
    // Moving {10, 10, 10, 10} to {15, 12, 10, 10} spans x 10 to 25 and y 10 to 22, hence one rect
    // of 15 x 12.
    const std::vector<Case> cases = {
        {"nothing changed", {a, b}, {a, b}, {}},
        {"appeared", {a}, {a, b}, {b.bounds}},
        {"vanished", {a, b}, {b}, {a.bounds}},
        {"drew otherwise in place", {a, b}, {a, {&kB, b.bounds, 3}}, {b.bounds}},
        {"moved apart: both places", {a, b}, {a, {&kB, {80, 150, 20, 20}, 2}}, {b.bounds, {80, 150, 20, 20}}},
        {"moved a little: one rect", {a}, {{&kA, {15, 12, 10, 10}, 1}}, {{10, 10, 15, 12}}},
        {"off the screen's edge", {}, {{&kC, {90, -5, 20, 10}, 1}}, {{90, 0, 10, 5}}},
        {"most of the screen: all of it", {}, {{&kC, {0, 0, 100, 150}, 1}}, {kScreen}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A 100 x 150 change is 75% of the screen, above the 0.6 passed here, so the whole screen
        // is expected.
        EXPECT_EQ(Damage(c.before, c.after, kScreen, 0.6f), c.damage);
    }
}

TEST(Damage, ManyScatteredChangesAreJoinedIntoAFewRects) {
    std::vector<int> owners(30);
    std::vector<DrawRecord> after;
    for (std::size_t i = 0; i < owners.size(); ++i) {
        // Stepping by 6 leaves gaps between the 4-pixel squares, and x starts again at 0 from the
        // sixteenth on.
        const int at = static_cast<int>(i) * 6;
        after.push_back({&owners[i], {at % 90, at, 4, 4}, 1});
    }
    const std::vector<PixelRect> damage = Damage({}, after, kScreen, 0.6f);
    EXPECT_LE(damage.size(), 8u);
    for (const DrawRecord& r : after) {
        bool covered = false;
        // A union equal to d means that d already contains the record's bounds.
        for (const PixelRect& d : damage) covered = covered || Union(d, r.bounds) == d;
        EXPECT_TRUE(covered);
    }
}

}  // namespace
}  // namespace engine
