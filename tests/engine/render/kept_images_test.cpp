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

bool Holds(KeptImages& kept, std::uint64_t key, std::uint32_t fill) {
    const PixelImage* image = kept.Find(key);
    return image != nullptr && image->pixels.front() == fill;
}

TEST(KeptImages, AnImageComesBackUnderItsKeyAndAnotherKeyFindsNothing) {
    KeptImages kept(100);
    EXPECT_EQ(kept.Find(1), nullptr);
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
    kept.Keep(1, Square(4, 1));
    kept.Keep(2, Square(4, 2));
    kept.Keep(3, Square(4, 3));
    ASSERT_TRUE(Holds(kept, 1, 1));  // now the last drawn: 2 is the oldest
    kept.Keep(4, Square(4, 4));
    EXPECT_EQ(kept.Find(2), nullptr);
    for (const std::uint64_t key : {1, 3, 4}) EXPECT_TRUE(Holds(kept, key, static_cast<std::uint32_t>(key))) << key;
    EXPECT_EQ(kept.pixels(), 48u);
}

TEST(KeptImages, OneLargerThanTheBudgetIsDrawnButNeverKept) {
    KeptImages kept(50);
    kept.Keep(1, Square(4, 1));
    const PixelImage& large = kept.Keep(2, Square(8, 2));
    EXPECT_EQ(large.width, 8);
    EXPECT_EQ(kept.Find(2), nullptr);
    EXPECT_TRUE(Holds(kept, 1, 1)) << "nothing made room for it";
}

// Each case: what happens to key 1's image between two sweeps, and whether it is still kept after the second.
TEST(KeptImages, ASweepLetsGoOfWhatWasNeitherHeldNorDrawnSinceTheLast) {
    const struct {
        const char* name;
        bool find, hold;
        bool kept;
    } cases[] = {
        {"drawn again", true, false, true},
        {"held, not drawn", false, true, true},
        {"neither", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KeptImages kept(100);
        kept.Keep(1, Square(2, 1));
        kept.Sweep();  // kept in this frame: it stays
        if (c.find) kept.Find(1);
        if (c.hold) kept.Hold(1);
        kept.Hold(7);  // a key never kept is no harm
        kept.Sweep();
        EXPECT_EQ(kept.Find(1) != nullptr, c.kept);
        EXPECT_EQ(kept.pixels(), c.kept ? 4u : 0u);
    }
}

}  // namespace
}  // namespace engine
