/*
 * Checks the clock and the random generator on their own: a clock set by hand moves by just what
 * it is given, and two generators with one seed agree draw for draw.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/clock.h"
#include "engine/core/random.h"

namespace engine {
namespace {

TEST(Clock, APinnedClockMovesWithFramesAndByHand) {
    Clock clock;
    const std::int64_t start = 638'000'000'000'000'000;  // some day in 2022
    clock.SetNow(start);
    for (int i = 0; i < 60; ++i) clock.BeginFrame(1.0f / 60.0f);
    EXPECT_NEAR(static_cast<double>(clock.Now() - start), static_cast<double>(kTicksPerSecond), 100.0);
    // Setting the time again drops the sixty frames, so the sums below can be exact. Advance takes
    // seconds: 95 * 60 of them make 95 minutes.
    clock.SetNow(start);
    clock.Advance(95 * 60);
    EXPECT_EQ(clock.Now() - start, 95 * kTicksPerMinute);
    clock.Advance(24 * 3600);
    EXPECT_EQ(clock.Now() - start, kTicksPerDay + 95 * kTicksPerMinute);
}

TEST(Clock, TheSystemClockIsLocalTimeAfterTheUnixEpoch) {
    const std::int64_t now = Clock::SystemNow();
    EXPECT_GT(now, kUnixEpochTicks + 50LL * 365 * kTicksPerDay);
    EXPECT_FALSE(Clock().pinned());
}

TEST(Random, ASeedRepeatsAndRangesHoldTheirBounds) {
    Random a(42), b(42);
    std::vector<int> seen(6, 0);
    // The generators stay in step because both make the same calls in the same order. 6000 draws
    // over six values average 1000 each, well above the 800 asked for.
    for (int i = 0; i < 6000; ++i) {
        const int v = a.Range(0, 6);
        ASSERT_EQ(v, b.Range(0, 6));
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 6);
        ++seen[static_cast<std::size_t>(v)];
        const float f = a.Value();
        ASSERT_EQ(f, b.Value());
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 1.0f);
    }
    for (int count : seen) EXPECT_GT(count, 800);  // every value comes up
    // An empty range gives back its lower bound; otherwise the upper bound is left out, so -5 to
    // -4 can only give -5.
    EXPECT_EQ(a.Range(3, 3), 3);
    EXPECT_EQ(a.Range(-5, -4), -5);
}

}  // namespace
}  // namespace engine
