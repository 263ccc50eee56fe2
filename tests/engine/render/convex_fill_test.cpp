/*
 * Checks the fill of convex shapes by drawing into a 64 by 64 frame and reading the pixels back.
 * Drawn paints a shape in one opaque colour, clip by clip, over a known ground, so that two
 * drawings can be compared whole or single pixels looked up. The test of SolidInside fills buffers
 * of its own, because it repeats each fill over several grounds and needs the rect's pixels to
 * come out the same on all of them.
 */
#include "engine/render/convex_fill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace engine {
namespace {

constexpr std::uint32_t kGround = 0xff102030u;
constexpr int kSide = 64;

// The angle falls as i grows, so these corners run the opposite way round to those of the rects
// and the triangle below; with both in use, the tests cover either winding. The 0.3 radians turn
// the octagon so that no edge lies level or upright.
std::vector<Vec2> Octagon(Vec2 centre, float radius) {
    std::vector<Vec2> points;
    for (int i = 0; i < 8; ++i) {
        const float angle = -2.0f * kPi * static_cast<float>(i) / 8 + 0.3f;
        points.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    return points;
}

// All clips paint into the same buffer with the same scratch, so anything left in the scratch by
// one clip would show in the next. Clips must not overlap when smooth is set, since an edge pixel
// would then be blended twice.
std::vector<std::uint32_t> Drawn(const std::vector<Vec2>& shape, bool smooth, const std::vector<PixelRect>& clips) {
    std::vector<std::uint32_t> pixels(kSide * kSide, kGround);
    ConvexScratch scratch;
    for (const PixelRect& clip : clips) {
        FillConvex({pixels.data(), kSide, clip}, shape.data(), shape.size(), {240, 200, 40, 255}, smooth, scratch);
    }
    return pixels;
}

// Vertices on sample rows and pixel edges included, where a clip's first row once decided which samples an edge held.
TEST(FillConvex, DrawnClipByClipItEqualsTheShapeDrawnWhole) {
    const std::vector<std::vector<Vec2>> shapes = {
        Octagon({31.3f, 29.7f}, 20.6f),
        {{10, 10.125f}, {50, 10.125f}, {50, 40.375f}, {10, 40.375f}},
        {{5.5f, 60}, {32, 3.25f}, {58.5f, 60}},
    };
    const std::vector<PixelRect> whole = {{0, 0, kSide, kSide}};
    // The tiles split the frame exactly: rows 0 to 10 in 24 + 40 columns, row 11 alone, rows 12 to
    // 51 in 17 + 47, then rows 52 to 63. A gap inside a shape would leave ground showing and fail
    // the comparison.
    const std::vector<PixelRect> tiles = {{0, 0, 24, 11}, {24, 0, 40, 11}, {0, 11, 64, 1}, {0, 12, 17, 40},
                                          {17, 12, 47, 40}, {0, 52, 64, 12}};
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        for (const bool smooth : {true, false}) {
            SCOPED_TRACE(testing::Message() << "shape " << i << (smooth ? " smooth" : " hard"));
            EXPECT_EQ(Drawn(shapes[i], smooth, tiles), Drawn(shapes[i], smooth, whole));
        }
    }
}

// Within the rect, an opaque fill leaves nothing of the ground, edges smooth or hard; a sliver has no such rect.
TEST(FillConvex, SolidInsideHoldsOnlyPixelsTheFillPaintsOverWhole) {
    const struct {
        const char* name;
        std::vector<Vec2> shape;
        // Lower bounds, not exact sizes: the rect on pixel edges holds 40 by 36 whole pixels, yet
        // 38 by 34 is enough, so SolidInside may give up a pixel on each side. The sliver is only
        // 0.8 high and cannot cover any pixel whole.
        int leastWidth, leastHeight;  // 0: none
    } cases[] = {
        {"rect on fractions", {{10.3f, 8.6f}, {50.7f, 8.6f}, {50.7f, 44.2f}, {10.3f, 44.2f}}, 38, 33},
        {"rect on pixel edges", {{10, 8}, {50, 8}, {50, 44}, {10, 44}}, 38, 34},
        {"tilted rect", {{10, 8}, {50, 8.4f}, {49.6f, 44}, {9.6f, 43.6f}}, 20, 20},
        {"octagon", Octagon({31.3f, 29.7f}, 20.6f), 24, 24},
        {"sliver", {{5, 30}, {60, 30.6f}, {60, 31.4f}, {5, 30.8f}}, 0, 0},
    };
    constexpr Tint kFill{240, 200, 40, 255};
    constexpr std::uint32_t kFilled = 0xfff0c828u;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PixelRect solid = SolidInside(c.shape.data(), c.shape.size());
        if (c.leastWidth == 0) {
            EXPECT_TRUE(solid.width <= 0 || solid.height <= 0);
            continue;
        }
        EXPECT_GE(solid.width, c.leastWidth);
        EXPECT_GE(solid.height, c.leastHeight);
        for (const bool smooth : {true, false}) {
            // A pixel the fill covered only in part would let some ground through, and its value
            // would change with the ground. Dark, clear and white grounds keep a chance match on
            // one of them from hiding that.
            for (const std::uint32_t ground : {kGround, 0x00000000u, 0xffffffffu}) {
                std::vector<std::uint32_t> pixels(kSide * kSide, ground);
                ConvexScratch scratch;
                FillConvex({pixels.data(), kSide, {0, 0, kSide, kSide}}, c.shape.data(), c.shape.size(), kFill, smooth,
                           scratch);
                for (int y = solid.y; y < solid.y + solid.height; ++y) {
                    for (int x = solid.x; x < solid.x + solid.width; ++x) {
                        ASSERT_EQ(pixels[static_cast<std::size_t>(y * kSide + x)], kFilled) << x << ", " << y;
                    }
                }
            }
        }
    }
}

TEST(FillConvex, ASmoothEdgeBlendsByCoverageAndAHardOneByPixelCentres) {
    // Left edge at x 10.25: pixel 10 is three quarters covered; the top edge on a pixel edge covers row 5 whole.
    const std::vector<Vec2> square = {{10.25f, 5}, {40, 5}, {40, 30}, {10.25f, 30}};
    const auto smooth = Drawn(square, true, {{0, 0, kSide, kSide}});
    const auto hard = Drawn(square, false, {{0, 0, kSide, kSide}});
    const auto at = [](const std::vector<std::uint32_t>& p, int x, int y) { return p[static_cast<std::size_t>(y * kSide + x)]; };
    EXPECT_EQ(at(smooth, 9, 10), kGround);
    // Red goes from 16 in the ground to 240 in the fill, so three quarters of the way is 16 + 168
    // = 184; the 2 allows for rounding.
    EXPECT_NEAR(static_cast<int>(at(smooth, 10, 10) >> 16 & 0xff), 0x10 + (240 - 0x10) * 3 / 4, 2);
    EXPECT_EQ(at(smooth, 11, 10), 0xfff0c828u);
    EXPECT_EQ(at(smooth, 20, 5), 0xfff0c828u);
    EXPECT_EQ(at(smooth, 20, 4), kGround);
    // The centre of column 10 is at 10.5, right of the edge at 10.25, so the hard fill takes the
    // whole pixel. Column 40 has its centre at 40.5, past the right edge at 40.
    EXPECT_EQ(at(hard, 10, 10), 0xfff0c828u) << "its centre lies inside";
    EXPECT_EQ(at(hard, 40, 10), kGround) << "the right edge holds no centre of column 40";
}

// A quad reaching far past the frame, as a backdrop does, fills what of it the clip holds, and nothing wraps; one
// at infinity has edges of no slope and may draw nothing, but never outside its clip.
TEST(FillConvex, AShapeReachingFarPastTheFrameFillsTheClip) {
    const auto quad = [](float far) { return std::vector<Vec2>{{-far, -far}, {far, -far}, {far, far}, {-far, far}}; };
    const auto at = [](const std::vector<std::uint32_t>& p, int x, int y) { return p[static_cast<std::size_t>(y * kSide + x)]; };
    for (const bool smooth : {true, false}) {
        // 3e9 is beyond what a 32-bit int holds, so edges have to be cut to the clip before they
        // become pixel numbers. The clip spans 8 to 47 both ways, which makes 47 the last pixel
        // filled and 48 the first left alone.
        const auto far = Drawn(quad(3e9f), smooth, {{8, 8, 40, 40}});
        EXPECT_EQ(at(far, 8, 8), 0xfff0c828u) << (smooth ? "smooth" : "hard");
        EXPECT_EQ(at(far, 47, 47), 0xfff0c828u);
        EXPECT_EQ(at(far, 48, 48), kGround);
        // Subtracting equal infinities gives NaN, so nothing is asked of the pixels inside the
        // clip, only that those just past two of its corners stay ground.
        const auto endless = Drawn(quad(std::numeric_limits<float>::infinity()), smooth, {{8, 8, 40, 40}});
        EXPECT_EQ(at(endless, 7, 7), kGround);
        EXPECT_EQ(at(endless, 48, 48), kGround);
    }
}

}  // namespace
}  // namespace engine
