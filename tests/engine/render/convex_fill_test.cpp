#include "engine/render/convex_fill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

constexpr std::uint32_t kGround = 0xff102030u;
constexpr int kSide = 64;

std::vector<Vec2> Octagon(Vec2 centre, float radius) {
    std::vector<Vec2> points;
    for (int i = 0; i < 8; ++i) {
        const float angle = -2.0f * kPi * static_cast<float>(i) / 8 + 0.3f;
        points.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    return points;
}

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
    const std::vector<PixelRect> tiles = {{0, 0, 24, 11}, {24, 0, 40, 11}, {0, 11, 64, 1}, {0, 12, 17, 40},
                                          {17, 12, 47, 40}, {0, 52, 64, 12}};
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        for (const bool smooth : {true, false}) {
            SCOPED_TRACE(testing::Message() << "shape " << i << (smooth ? " smooth" : " hard"));
            EXPECT_EQ(Drawn(shapes[i], smooth, tiles), Drawn(shapes[i], smooth, whole));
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
    EXPECT_NEAR(static_cast<int>(at(smooth, 10, 10) >> 16 & 0xff), 0x10 + (240 - 0x10) * 3 / 4, 2);
    EXPECT_EQ(at(smooth, 11, 10), 0xfff0c828u);
    EXPECT_EQ(at(smooth, 20, 5), 0xfff0c828u);
    EXPECT_EQ(at(smooth, 20, 4), kGround);
    EXPECT_EQ(at(hard, 10, 10), 0xfff0c828u) << "its centre lies inside";
    EXPECT_EQ(at(hard, 40, 10), kGround) << "the right edge holds no centre of column 40";
}

}  // namespace
}  // namespace engine
