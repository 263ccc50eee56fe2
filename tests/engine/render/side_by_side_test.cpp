#include "engine/render/side_by_side.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace engine {
namespace {

// Every job runs once, whether there are fewer jobs than threads, none, or many more, and all have run on return.
TEST(SideBySide, RunsEveryJobOnceAndReturnsWhenAllAreDone) {
    for (const std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{3}, std::size_t{200}}) {
        SCOPED_TRACE(count);
        std::vector<std::atomic<int>> runs(count);
        SideBySide(count, [&](std::size_t i) { ++runs[i]; });
        for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(runs[i].load(), 1) << i;
    }
}

}  // namespace
}  // namespace engine
