/*
 * Plays scripts of timed taps, keys and mouse rests into an engine::Input and checks on which
 * frame each one arrives. Both loops keep the same order: Feed with the time so far, read the
 * input, then EndFrame to close the frame. Frame n stands for n / 60 seconds, so an event due at
 * 0.1 belongs to frame 6.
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
        input.EndFrame();
    }
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], std::make_pair(engine::Vec2{2, 2}, 6));
    EXPECT_EQ(seen[1], std::make_pair(engine::Vec2{3, 3}, 7));  // the second of two at once waits a frame
    EXPECT_EQ(seen[2], std::make_pair(engine::Vec2{1, 1}, 30));
    EXPECT_TRUE(script.Done());
}

// Keys go as taps do, one a frame in time order; the mouse rests where its last due rest put it, frame after frame.
TEST(TapScript, FeedsKeysOneAFrameAndLeavesTheMouseWhereItLastRested) {
    // The keys are listed out of time order. Escape and A, both due at 0.1, keep their listed
    // order and take frames 6 and 7; Space, due at 0.2, comes on frame 12.
    TapScript script({}, {{engine::Key::Space, 0.2}, {engine::Key::Escape, 0.1}, {engine::Key::A, 0.1}},
                     {{{5, 5}, 0.3}, {{1, 1}, 0.05}, {{2, 2}, 0.05}});
    engine::Input input;
    std::vector<std::pair<engine::Key, int>> keys;
    std::vector<std::pair<std::optional<engine::Vec2>, int>> rests;
    for (int frame = 1; frame <= 30; ++frame) {
        script.Feed(input, frame / 60.0);
        for (const engine::Key key : input.keysDown) keys.emplace_back(key, frame);
        // These frames stand on either side of each change. Both rests due at 0.05 land on frame
        // 3, where the later one, {2, 2}, wins without waiting a frame; 17 / 60 is still short of
        // 0.3 and 18 / 60 reaches it.
        if (frame == 2 || frame == 3 || frame == 17 || frame == 18 || frame == 30) rests.emplace_back(input.hoverPosition, frame);
        input.EndFrame();
    }
    EXPECT_EQ(keys, (std::vector<std::pair<engine::Key, int>>{
                        {engine::Key::Escape, 6}, {engine::Key::A, 7}, {engine::Key::Space, 12}}));
    EXPECT_EQ(rests, (std::vector<std::pair<std::optional<engine::Vec2>, int>>{
                         {std::nullopt, 2}, {engine::Vec2{2, 2}, 3}, {engine::Vec2{2, 2}, 17},
                         {engine::Vec2{5, 5}, 18}, {engine::Vec2{5, 5}, 30}}));
    EXPECT_TRUE(script.Done());
}

}  // namespace
}  // namespace app
