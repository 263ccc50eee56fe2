/*
 * Checks that Shuffle only reorders its input, can reach every order, leaves short arrays and the
 * generator alone, and depends on nothing but the seed.
 */
#include "game/rules/math_helper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace game::MathHelper {
namespace {

TEST(Shuffle, KeepsEveryElementAndReachesEveryOrder) {
    engine::Random random{11};
    std::set<std::vector<int>> orders;
    // With 12 possible orders, 200 fair shuffles miss one very rarely, and the fixed seed makes
    // the result the same on each run.
    for (int i = 0; i < 200; ++i) {
        std::vector<int> array = {3, 1, 2, 1};
        Shuffle(array, random);
        std::vector<int> sorted = array;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, (std::vector<int>{1, 1, 2, 3}));
        orders.insert(array);
    }
    EXPECT_EQ(orders.size(), 12u);  // 4! / 2! distinct orders of {1, 1, 2, 3}
}

TEST(Shuffle, FewerThanTwoEntriesStayAsTheyAreAndDrawNothing) {
    for (std::vector<int> array : {std::vector<int>{}, std::vector<int>{42}}) {
        const std::vector<int> before = array;
        engine::Random random{7};
        Shuffle(array, random);
        EXPECT_EQ(array, before);
        // The next draw must equal the first draw of a fresh generator with the same seed, which
        // shows that Shuffle took no number.
        EXPECT_EQ(random.Range(0, 1 << 30), engine::Random(7).Range(0, 1 << 30)) << before.size();
    }
}

// The same seed gives the same order: a seeded game shuffles alike every time.
TEST(Shuffle, TheSameSeedGivesTheSameOrder) {
    std::vector<int> first = {0, 1, 2, 3, 4, 5, 6, 7};
    std::vector<int> second = first;
    engine::Random a{5};
    engine::Random b{5};
    Shuffle(first, a);
    Shuffle(second, b);
    EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace game::MathHelper
