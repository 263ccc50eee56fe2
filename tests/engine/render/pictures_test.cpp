/*
 * Checks the built-in pictures by probing single pixels rather than comparing whole images. Each
 * is drawn at 64 x 64 and sampled at points given in a -1 to 1 square with y up, where an alpha
 * range tells inside from outside. Further tests cover the grey shading, the fallback for unknown
 * names and the halving that makes smaller copies.
 */
#include "engine/render/pictures.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

constexpr int kSize = 64;

// Maps u and v to a column and row, turning y over since row 0 is at the top. With u 0.98 the
// column is 1.98 * 32 = 63.36, so 63; the clamp is for u = 1 or v = -1, which would give 64, one
// past the end.
int Alpha(const Picture& p, float u, float v) {
    // u, v from -1 to 1, y up, as the pictures are drawn.
    const int x = std::min(static_cast<int>((u + 1) * 0.5f * kSize), kSize - 1);
    const int y = std::min(static_cast<int>((1 - v) * 0.5f * kSize), kSize - 1);
    return static_cast<int>(p.At(x, y) >> 24);
}

// Reads the blue byte alone, which stands for the shade because red, green and blue are equal in
// each picture.
int Grey(const Picture& p, float u, float v) {
    const int x = std::min(static_cast<int>((u + 1) * 0.5f * kSize), kSize - 1);
    const int y = std::min(static_cast<int>((1 - v) * 0.5f * kSize), kSize - 1);
    return static_cast<int>(p.At(x, y) & 0xff);
}

struct Probe {
    std::string name;
    float u, v;
    // Both ends are inclusive. Solid parts ask for 255 and empty ones for 0, while soft shapes
    // such as halo and spark get a range.
    int minAlpha, maxAlpha;
};

void PrintTo(const Probe& p, std::ostream* os) { *os << p.name << " at " << p.u << "," << p.v; }

class PictureShape : public testing::TestWithParam<Probe> {};

TEST_P(PictureShape, HasItsShapeWhereExpected) {
    const Probe& probe = GetParam();
    const Picture picture = DrawPicture(probe.name, kSize);
    const int alpha = Alpha(picture, probe.u, probe.v);
    EXPECT_GE(alpha, probe.minAlpha);
    EXPECT_LE(alpha, probe.maxAlpha);
}

// Several probes share a picture, so the index is added to the name: GoogleTest needs unique names
// for the cases of a suite.
INSTANTIATE_TEST_SUITE_P(
    Probes, PictureShape,
    testing::Values(Probe{"square", 0.98f, -0.98f, 255, 255}, Probe{"rounded", 0, 0.98f, 255, 255},
                    Probe{"rounded", 0.98f, 0.98f, 0, 0}, Probe{"circle", 0, 0, 255, 255},
                    Probe{"circle", 0.9f, 0.9f, 0, 0}, Probe{"ring", 0, 0, 0, 0}, Probe{"ring", 0.86f, 0, 255, 255},
                    Probe{"halo", 0, 0, 0, 10}, Probe{"halo", 0.72f, 0, 200, 255}, Probe{"spark", 0, 0, 220, 255},
                    Probe{"spark", 0.7f, 0, 1, 40}, Probe{"star", 0, 0.8f, 255, 255}, Probe{"star", 0.5f, 0.6f, 0, 0},
                    Probe{"heart", 0, -0.6f, 255, 255}, Probe{"heart", 0, 0.75f, 0, 0}, Probe{"coin", 0, 0, 255, 255},
                    Probe{"chest", 0, -0.5f, 255, 255}, Probe{"chest", 0, 0.9f, 0, 0},
                    Probe{"lock", 0, -0.5f, 255, 255}, Probe{"lock", 0, 0.28f, 0, 0},
                    Probe{"lock", -0.45f, 0.2f, 255, 255}, Probe{"tick", -0.2f, -0.4f, 255, 255},
                    Probe{"tick", 0.5f, -0.5f, 0, 0}, Probe{"cross", 0, 0, 255, 255}, Probe{"cross", 0, 0.6f, 0, 0},
                    Probe{"emblem", 0, 0.6f, 255, 255}, Probe{"emblem", 0.9f, -0.9f, 0, 0}),
    [](const testing::TestParamInfo<Probe>& info) { return info.param.name + std::to_string(info.index); });

TEST(Pictures, ShapesAreWhiteAndDetailsAFixedDarkerGrey) {
    for (const std::string& name : PictureNames()) {
        const Picture picture = DrawPicture(name, kSize);
        for (const std::uint32_t pixel : picture.pixels) {
            // Equal channels keep a picture neutral, so a tint multiplied over it sets the hue.
            // Transparent pixels are checked as well.
            const auto r = pixel >> 16 & 0xff, g = pixel >> 8 & 0xff, b = pixel & 0xff;
            ASSERT_TRUE(r == g && g == b) << name;
        }
    }
    EXPECT_EQ(Grey(DrawPicture("circle", kSize), 0, 0), 255);
    // Upper bounds are enough here: the detail must be visibly darker than the white around it,
    // without fixing its exact shade.
    EXPECT_LT(Grey(DrawPicture("coin", kSize), 0, 0), 230);       // the star in the middle
    EXPECT_LT(Grey(DrawPicture("lock", kSize), 0, -0.22f), 120);  // the keyhole
}

TEST(Pictures, AnUnknownNameDrawsTheSquare) {
    EXPECT_FALSE(HasPicture("no such picture"));
    // Compares all the pixels, so the fallback has to be the very same square, not just something
    // opaque.
    EXPECT_EQ(DrawPicture("no such picture", kSize).pixels, DrawPicture("square", kSize).pixels);
}

TEST(Pictures, HalvingAveragesByAlphaAndKeepsTheBorderInProportion) {
    const Picture rounded = DrawPicture("rounded", kSize);
    // The border is in pixels of the picture itself, so it has to halve with the size: 16 at 64
    // pixels, 8 at 32.
    EXPECT_EQ(rounded.border, kSize / 4);
    const Picture half = Halve(rounded);
    EXPECT_EQ(half.size, kSize / 2);
    EXPECT_EQ(half.border, kSize / 8);
    EXPECT_EQ(half.At(16, 16), 0xffffffffu);
    // A transparent pixel does not darken its neighbours' colour.
    const Picture coin = Halve(DrawPicture("coin", kSize));
    // The mask drops alpha: this pixel on the coin's left edge may be partly transparent, but its
    // colour must stay pure white.
    EXPECT_EQ(coin.At(0, 16) & 0xffffff, 0xffffffu);
}

}  // namespace
}  // namespace engine
