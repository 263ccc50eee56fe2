#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/software_raster.h"

namespace engine {
namespace {

constexpr std::uint32_t kGrey = 0xff404040u;

class SoftwareRasterTest : public testing::Test {
protected:
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(40 * 40, kGrey);
    SoftwareRaster raster{FrameBuffer{pixels.data(), 40, 40, 40}};
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * 40 + x)]; }
    // The square from (10, 10) to (30, 30) as two triangles sharing its diagonal.
    void Square(const RasterTexture* texture, Tint tint) {
        raster.DrawTriangles(texture,
                             {{{10, 10}, tint, {0, 0}}, {{30, 10}, tint, {1, 0}}, {{30, 30}, tint, {1, 1}},
                              {{10, 30}, tint, {0, 1}}},
                             {0, 1, 2, 0, 2, 3});
    }
};

// Half-transparent, so a pixel the two triangles both drew would show darker red, and one neither drew grey.
TEST_F(SoftwareRasterTest, TrianglesSharingAnEdgeCoverEachPixelOnce) {
    Square(nullptr, {255, 0, 0, 128});
    const std::uint32_t once = At(20, 20);
    EXPECT_NE(once, kGrey);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            const bool inside = x >= 10 && x < 30 && y >= 10 && y < 30;
            ASSERT_EQ(At(x, y), inside ? once : kGrey) << x << "," << y;
        }
    }
    EXPECT_EQ(once, 0xffa02020u);  // 128 of red over 64 of grey at 127/255
}

TEST_F(SoftwareRasterTest, OpaqueColoursReplaceAndTheClipHolds) {
    raster.SetClip({0, 0, 20, 40});
    Square(nullptr, {0, 0, 255, 255});
    EXPECT_EQ(At(15, 15), 0xff0000ffu);
    EXPECT_EQ(At(25, 15), kGrey);
}

// Nearest texels, multiplied by the tint: the white half turns green, the clear half leaves the frame alone.
TEST_F(SoftwareRasterTest, TexturesTakeTheNearestTexelTimesTheTint) {
    const auto texture = raster.MakeTexture(PixelImage{2, 1, {0xffffffffu, 0x00000000u}});
    ASSERT_TRUE(texture);
    Square(texture.get(), {0, 255, 0, 255});
    EXPECT_EQ(At(12, 20), 0xff00ff00u);
    EXPECT_EQ(At(28, 20), kGrey);
    raster.DrawScaled(*texture, {0, 0, 4, 4}, {255, 255, 255, 255});
    EXPECT_EQ(At(1, 1), 0xffffffffu);
    EXPECT_EQ(At(3, 1), kGrey);
}

}  // namespace
}  // namespace engine
