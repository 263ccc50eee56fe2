#include "engine/render/kept_images.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace engine {
namespace {

// A square image of `side` pixels, each of them `fill`, so what comes back tells which was kept.
PixelImage Square(int side, std::uint32_t fill) {
    return {side, side, std::vector<std::uint32_t>(static_cast<std::size_t>(side * side), fill)};
}

// Drawn twice under the key, so it is kept.
void KeepTwice(KeptImages& kept, std::uint64_t key, const PixelImage& image) {
    kept.Keep(key, image);
    kept.Keep(key, image);
}

bool Holds(KeptImages& kept, std::uint64_t key, std::uint32_t fill) {
    const PixelImage* image = kept.Find(key);
    return image != nullptr && image->pixels.front() == fill;
}

TEST(KeptImages, AnImageDrawnASecondTimeComesBackUnderItsKeyAndAnotherKeyFindsNothing) {
    KeptImages kept(100);
    EXPECT_EQ(kept.Find(1), nullptr);
    EXPECT_EQ(kept.Keep(1, Square(4, 0xff112233u)).pixels.front(), 0xff112233u);
    EXPECT_EQ(kept.Find(1), nullptr) << "drawn once, nothing is kept";
    EXPECT_EQ(kept.pixels(), 0u);
    EXPECT_EQ(kept.Keep(1, Square(4, 0xff112233u)).pixels.front(), 0xff112233u);
    EXPECT_TRUE(Holds(kept, 1, 0xff112233u));
    EXPECT_EQ(kept.Find(2), nullptr);
    kept.Keep(1, Square(2, 0xff445566u));
    EXPECT_TRUE(Holds(kept, 1, 0xff445566u)) << "kept again under the same key, the new image stands";
    EXPECT_EQ(kept.pixels(), 4u);
}

// Budget 50 pixels: three images of 16 fit, a fourth puts out the one drawn longest ago.
TEST(KeptImages, PastTheBudgetTheImageDrawnLongestAgoGoesFirst) {
    KeptImages kept(50);
    KeepTwice(kept, 1, Square(4, 1));
    KeepTwice(kept, 2, Square(4, 2));
    KeepTwice(kept, 3, Square(4, 3));
    ASSERT_TRUE(Holds(kept, 1, 1));  // now the last drawn: 2 is the oldest
    KeepTwice(kept, 4, Square(4, 4));
    EXPECT_EQ(kept.Find(2), nullptr);
    for (const std::uint64_t key : {1, 3, 4}) EXPECT_TRUE(Holds(kept, key, static_cast<std::uint32_t>(key))) << key;
    EXPECT_EQ(kept.pixels(), 48u);
}

TEST(KeptImages, OneLargerThanTheBudgetIsDrawnButNeverKept) {
    KeptImages kept(50);
    KeepTwice(kept, 1, Square(4, 1));
    kept.Keep(2, Square(8, 2));
    const PixelImage& large = kept.Keep(2, Square(8, 2));
    EXPECT_EQ(large.width, 8);
    EXPECT_EQ(kept.Find(2), nullptr);
    EXPECT_TRUE(Holds(kept, 1, 1)) << "nothing made room for it";
}

// Each case: whether key 1 is seen in two frames in a row. It stands still in a frame when the one before saw it, and
// its image stays past the end of a frame that saw it, drawn or not.
TEST(KeptImages, AKeySeenFrameAfterFrameStandsStillAndKeepsItsImageWhileSeen) {
    const struct {
        const char* name;
        bool seenFirst, seenSecond;
        bool keptAfter;
    } cases[] = {
        {"seen in both", true, true, true},
        {"new in the second", false, true, true},
        {"gone in the second", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KeptImages kept(100);
        if (c.seenFirst) kept.See(1);
        kept.See(7);  // a key with no image is no harm
        KeepTwice(kept, 1, Square(2, 1));
        kept.Sweep();
        EXPECT_EQ(kept.Find(1) != nullptr, c.seenFirst) << "after the first frame";
        EXPECT_EQ(kept.Still(1), c.seenFirst);
        if (c.seenSecond) kept.See(1);
        EXPECT_EQ(kept.Still(1), c.seenFirst) << "what the frame sees changes nothing until it ends";
        if (kept.Find(1) == nullptr) KeepTwice(kept, 1, Square(2, 1));
        kept.Sweep();
        EXPECT_EQ(kept.Still(1), c.seenSecond);
        EXPECT_EQ(kept.Find(1) != nullptr, c.keptAfter);
        EXPECT_EQ(kept.pixels(), c.keptAfter ? 4u : 0u);
    }
}

}  // namespace
}  // namespace engine
