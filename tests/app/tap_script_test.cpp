/*
 * Plays three taps into an Input over forty frames, 60 to the second, and records the frame at
 * which each arrives.
 */
#include <gtest/gtest.h>

#include "app/tap_script.h"

namespace app {
namespace {

TEST(TapScript, FeedsEachTapToTheFrameThatReachesItsTimeInTimeOrder) {
    TapScript script({{{1, 1}, 0.5}, {{2, 2}, 0.1}, {{3, 3}, 0.1}});
    engine::Input input;
    std::vector<std::pair<engine::Vec2, int>> seen;
    for (int frame = 1; frame <= 40; ++frame) {
        script.Feed(input, frame / 60.0);
        if (input.pointerDown) {
            EXPECT_TRUE(input.pointerUp);
            seen.emplace_back(input.pointerPosition, frame);
        }
        // EndFrame clears the press; without it a tap would be recorded again in the frames that
        // follow.
        input.EndFrame();
    }
    ASSERT_EQ(seen.size(), 3u);
    // 6 / 60 = 0.1, so frame 6 is the first to reach this tap's time.
    EXPECT_EQ(seen[0], std::make_pair(engine::Vec2{2, 2}, 6));
    EXPECT_EQ(seen[1], std::make_pair(engine::Vec2{3, 3}, 7));  // the second of two at once waits a frame
    EXPECT_EQ(seen[2], std::make_pair(engine::Vec2{1, 1}, 30));
    EXPECT_TRUE(script.Done());
}

}  // namespace
}  // namespace app
