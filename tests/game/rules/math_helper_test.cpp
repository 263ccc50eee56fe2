#include "game/rules/math_helper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace game::MathHelper {
namespace {

TEST(Shuffle, KeepsEveryElementAndReachesEveryOrder) {
    ShuffleRandom().Seed(11);
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 200; ++i) {
        std::vector<int> array = {3, 1, 2, 1};
        Shuffle(array);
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
        ShuffleRandom().Seed(7);
        Shuffle(array);
        EXPECT_EQ(array, before);
        EXPECT_EQ(ShuffleRandom().Range(0, 1 << 30), engine::Random(7).Range(0, 1 << 30)) << before.size();
    }
}

}  // namespace
}  // namespace game::MathHelper
