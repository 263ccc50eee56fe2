#include "engine/render/shaded_triangles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace engine {
namespace {

constexpr std::uint32_t kBlack = 0xff000000u;

struct Frame {
    explicit Frame(int side) : side(side), pixels(static_cast<std::size_t>(side * side), kBlack) {}
    PixelTarget Target(PixelRect clip) { return {pixels.data(), side, clip}; }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * side + x)]; }
    int side;
    std::vector<std::uint32_t> pixels;
};

// A quad split along a diagonal, in half-transparent white over black: every pixel whose centre it holds turns
// the same grey once, none twice, none left out, whatever the slant of the shared edge.
TEST(FillShadedTriangles, TrianglesSharingAnEdgeCoverEachPixelOnce) {
    const Tint white{255, 255, 255, 128};
    struct Case {
        Vec2 corners[4];
    };
    const Case cases[] = {
        {{{2, 2}, {30, 2}, {30, 30}, {2, 30}}},                       // on pixel edges
        {{{2.3f, 1.7f}, {29.6f, 3.1f}, {28.2f, 29.9f}, {3.4f, 27.2f}}},  // anywhere
        {{{10.5f, 0.5f}, {31.5f, 16.5f}, {10.5f, 31.5f}, {0.5f, 16.5f}}},  // on pixel centres
        {{{1, 15}, {31, 14}, {31, 16.25f}, {1, 17}}},                 // a thin ribbon
    };
    for (const Case& c : cases) {
        Frame frame(32);
        std::vector<RasterVertex> vertices;
        for (const Vec2 p : c.corners) vertices.push_back({p, white, {0, 0}});
        const std::vector<int> indices{0, 1, 2, 0, 2, 3};
        FillShadedTriangles(frame.Target({0, 0, 32, 32}), vertices, indices.data(), indices.size());
        // The same quad as one polygon: a pixel is inside when its centre is on the inner side of all four edges.
        const auto inside = [&](float x, float y) {
            for (int i = 0; i < 4; ++i) {
                const Vec2 a = c.corners[i], b = c.corners[(i + 1) % 4];
                if ((b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x) < -0.01f) return false;
            }
            return true;
        };
        const std::uint32_t once = frame.At(16, 16);
        EXPECT_NE(once, kBlack);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const std::uint32_t p = frame.At(x, y);
                ASSERT_TRUE(p == once || p == kBlack) << x << "," << y << ": blended twice";
                const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
                // Well inside the quad every pixel is drawn; well outside none is.
                if (inside(cx, cy) && inside(cx - 0.3f, cy) && inside(cx + 0.3f, cy) && inside(cx, cy - 0.3f) &&
                    inside(cx, cy + 0.3f)) {
                    ASSERT_EQ(p, once) << x << "," << y << ": left out";
                }
                if (!inside(cx, cy) && !inside(cx - 0.6f, cy) && !inside(cx + 0.6f, cy) && !inside(cx, cy - 0.6f) &&
                    !inside(cx, cy + 0.6f)) {
                    ASSERT_EQ(p, kBlack) << x << "," << y << ": outside drawn";
                }
            }
        }
    }
}

// Two triangles making a quad, as a ribbon's are, are drawn in one pass: pixel for pixel what the two draw one after
// the other, each in its own corners' colours, in a clip or not; a pair that makes no convex quad is drawn as two.
TEST(FillShadedTriangles, AQuadOfTwoDrawsAsItsTrianglesDo) {
    struct Case {
        const char* name;
        Vec2 corners[4];
    };
    const Case cases[] = {
        {"a ribbon's piece", {{3.2f, 4.1f}, {9.7f, 2.2f}, {27.5f, 20.8f}, {21.1f, 26.3f}}},
        {"upright", {{2, 2}, {30, 2}, {30, 30}, {2, 30}}},
        {"thin and steep", {{14.3f, 0.4f}, {16.9f, 0.7f}, {17.2f, 31.1f}, {15.1f, 31.6f}}},
        {"bent in: no convex quad", {{2, 2}, {30, 2}, {12, 12}, {2, 30}}},
    };
    const Tint colors[4] = {{255, 40, 40, 200}, {255, 40, 40, 200}, {40, 90, 255, 30}, {40, 90, 255, 30}};
    const PixelRect clips[] = {{0, 0, 32, 32}, {5, 7, 13, 11}};
    for (const Case& c : cases) {
        for (const PixelRect& clip : clips) {
            SCOPED_TRACE(c.name);
            std::vector<RasterVertex> vertices;
            for (int i = 0; i < 4; ++i) vertices.push_back({c.corners[i], colors[i], {0, 0}});
            const std::vector<int> quad{0, 1, 2, 0, 2, 3};
            Frame together(32), apart(32);
            FillShadedTriangles(together.Target(clip), vertices, quad.data(), quad.size());
            FillShadedTriangles(apart.Target(clip), vertices, quad.data(), 3);
            FillShadedTriangles(apart.Target(clip), vertices, quad.data() + 3, 3);
            EXPECT_EQ(together.pixels, apart.pixels);
            EXPECT_NE(together.pixels, Frame(32).pixels);
        }
    }
}

TEST(FillShadedTriangles, BlendsTheCornersColoursAcrossAndKeepsToTheClip) {
    Frame frame(32);
    const std::vector<RasterVertex> vertices{{{0, 0}, {255, 0, 0, 255}, {0, 0}},
                                             {{32, 0}, {0, 0, 255, 255}, {0, 0}},
                                             {{0, 32}, {255, 0, 0, 255}, {0, 0}}};
    const std::vector<int> indices{0, 1, 2};
    FillShadedTriangles(frame.Target({0, 0, 20, 32}), vertices, indices.data(), indices.size());
    const auto red = [&](int x, int y) { return static_cast<int>(frame.At(x, y) >> 16 & 0xff); };
    const auto blue = [&](int x, int y) { return static_cast<int>(frame.At(x, y) & 0xff); };
    // Each pixel as its centre lies between the corners.
    EXPECT_NEAR(red(0, 0), 255 * 31.5 / 32, 1);
    EXPECT_NEAR(blue(15, 0), 255 * 15.5 / 32, 1);
    EXPECT_NEAR(red(15, 0), 255 * 16.5 / 32, 1);
    EXPECT_EQ(frame.At(0, 0) >> 24, 255u);
    EXPECT_EQ(frame.At(21, 2), kBlack);  // the triangle goes on; the clip stops it
    EXPECT_EQ(frame.At(20, 10), kBlack);  // beyond the long edge
    // Nothing is drawn of a triangle with no area, nor of one wholly outside the clip.
    Frame flat(32);
    const std::vector<RasterVertex> line{{{0, 0}, {255, 255, 255, 255}, {0, 0}},
                                         {{31, 31}, {255, 255, 255, 255}, {0, 0}},
                                         {{15.5f, 15.5f}, {255, 255, 255, 255}, {0, 0}}};
    FillShadedTriangles(flat.Target({0, 0, 32, 32}), line, indices.data(), indices.size());
    FillShadedTriangles(flat.Target({24, 24, 8, 8}), vertices, indices.data(), indices.size());
    EXPECT_EQ(flat.pixels, std::vector<std::uint32_t>(32 * 32, kBlack));
}

}  // namespace
}  // namespace engine
