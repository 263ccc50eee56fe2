#include "engine/render/compositor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/picture_cache.h"

namespace engine {
namespace {

std::uint32_t Argb(int a, int r, int g, int b) {
    return static_cast<std::uint32_t>(a) << 24 | static_cast<std::uint32_t>(r) << 16 |
           static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b);
}
// Takes a bit offset, not an index: 24 is alpha, 16 red, 8 green and 0 blue.
int Ch(std::uint32_t p, int shift) { return static_cast<int>(p >> shift & 0xff); }

// Premultiplied source, tinted, over the destination, in plain floating point.
std::uint32_t Expected(std::uint32_t src, std::uint32_t dst, Tint t) {
    const float ta = t.a / 255.0f;
    // Listed from blue up to alpha to match k, which counts bytes from the lowest. Colours are
    // scaled by the tint's alpha as well, because premultiplied colour must shrink along with its
    // alpha.
    const float mul[4] = {t.b / 255.0f * ta, t.g / 255.0f * ta, t.r / 255.0f * ta, ta};
    const float alpha = Ch(src, 24) / 255.0f * ta;
    std::uint32_t out = 0;
    for (int k = 0; k < 4; ++k) {
        // The source is already multiplied by its own alpha, so it is added as it is and only the
        // destination is weighted. An opaque source under a tint alpha of 128 leaves the
        // destination 127/255 of its value.
        const float c = Ch(src, 8 * k) * mul[k] + Ch(dst, 8 * k) * (1 - alpha);
        out |= static_cast<std::uint32_t>(std::lround(c)) << (8 * k);
    }
    return out;
}

struct Canvas {
    explicit Canvas(int width, int height, std::uint32_t fill) : width(width), pixels(width * height, fill) {}
    // The target borrows the canvas's pixels, so the canvas must outlive it. The width doubles as
    // the row stride.
    PixelTarget Target(PixelRect clip) { return {pixels.data(), width, clip}; }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    int width;
    std::vector<std::uint32_t> pixels;
};

class CompositeWidth : public testing::TestWithParam<int> {};

// Rows of every length run both the many-pixels-at-once path and the pixel-at-a-time tail.
TEST_P(CompositeWidth, BlendsTintedPremultipliedPixelsLikeThePlainFormula) {
    const int width = GetParam();
    const std::uint32_t background = Argb(255, 20, 40, 200);
    PixelImage image{width, 2, {}};
    for (int i = 0; i < width * 2; ++i) {
        // Steps of 37 scatter the alphas: pixel 0 is fully transparent, pixel 1 has 37, and pixel
        // 7 wraps round to 3.
        const int a = (i * 37) % 256;
        image.pixels.push_back(Argb(a, a * (i % 3) / 2, a / 2, a));  // premultiplied: no channel above alpha
    }
    for (const Tint tint : {Tint{}, Tint{255, 128, 0, 255}, Tint{90, 200, 255, 128}}) {
        Canvas canvas(16, 4, background);
        Composite(canvas.Target({0, 0, 16, 4}), 1, 1, image, tint);
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::uint32_t got = canvas.At(1 + x, 1 + y);
                const std::uint32_t want =
                    Expected(image.pixels[static_cast<std::size_t>(y * width + x)], background, tint);
                for (int k = 0; k < 4; ++k) ASSERT_NEAR(Ch(got, 8 * k), Ch(want, 8 * k), 1) << x << "," << y;
            }
        }
        // The columns just left and right of the image must be untouched. Even the widest row, 13
        // pixels from x 1, leaves column 14 to look at.
        EXPECT_EQ(canvas.At(0, 1), background);
        EXPECT_EQ(canvas.At(1 + width, 1), background);
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, CompositeWidth, testing::Values(1, 3, 4, 5, 8, 13));

TEST(Composite, StaysInsideTheClip) {
    Canvas canvas(8, 8, Argb(255, 0, 0, 0));
    const PixelImage white{4, 4, std::vector<std::uint32_t>(16, 0xffffffffu)};
    // The clip spans 2 to 4 both ways and the image 0 to 3, so just pixels 2 and 3 may turn white.
    Composite(canvas.Target({2, 2, 3, 3}), 0, 0, white, {});
    EXPECT_EQ(canvas.At(3, 3), 0xffffffffu);
    EXPECT_EQ(canvas.At(1, 3), Argb(255, 0, 0, 0));
    EXPECT_EQ(canvas.At(3, 1), Argb(255, 0, 0, 0));
    EXPECT_EQ(canvas.At(4, 4), Argb(255, 0, 0, 0));  // the image ends at 3
}

TEST(Fill, WritesOpaqueColoursExactlyAndBlendsTranslucentOnes) {
    Canvas canvas(8, 2, Argb(255, 0, 0, 200));
    Fill(canvas.Target({0, 0, 8, 2}), {1, 0, 3, 1}, {10, 20, 30, 255});
    // This rect reaches far past the 8 x 2 canvas, so the fill must cut it to the clip before
    // writing.
    Fill(canvas.Target({0, 0, 8, 2}), {0, 1, 20, 5}, {255, 255, 255, 128});
    EXPECT_EQ(canvas.At(2, 0), Argb(255, 10, 20, 30));
    EXPECT_EQ(canvas.At(4, 0), Argb(255, 0, 0, 200));
    // White at 128/255 over (0, 0, 200): red becomes 128, blue 128 + 200 * 127/255, about 228.
    EXPECT_NEAR(Ch(canvas.At(7, 1), 16), 128, 1);
    EXPECT_NEAR(Ch(canvas.At(7, 1), 0), 228, 1);
}

// Each pixel of a ramp takes the colour its own column gives, blended over what lies under it as the plain formula
// does, however the run is cut up by the clip or by the calls: pairs and single pixels alike.
TEST(BlendRamp, ColoursEachPixelByItsColumnWhateverTheClip) {
    const std::uint32_t background = Argb(255, 20, 40, 200);
    const float at[4] = {250, 10, 128, 40}, step[4] = {-9.5f, 7.25f, 0, 21.5f};
    constexpr int kOrigin = 2, kWidth = 16;
    Canvas whole(kWidth, 1, background);
    BlendRamp(whole.Target({0, 0, kWidth, 1}), 3, 0, 11, kOrigin, at, step);
    for (int x = 0; x < kWidth; ++x) {
        const std::uint32_t got = whole.At(x, 0);
        if (x < 3 || x >= 14) {
            EXPECT_EQ(got, background) << x;
            continue;
        }
        const auto channel = [&](int k) {
            return std::clamp(static_cast<int>(at[k] + static_cast<float>(x - kOrigin) * step[k] + 0.5f), 0, 255);
        };
        const int a = channel(3);
        const std::uint32_t premultiplied = Argb(a, channel(0) * a / 255, channel(1) * a / 255, channel(2) * a / 255);
        const std::uint32_t want = Expected(premultiplied, background, {});
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(Ch(got, 8 * k), Ch(want, 8 * k), 1) << x;
    }
    struct Cut {
        PixelRect clip;
        int x, count;  // the run given to one call; the calls together give it all
    };
    const Cut cuts[][3] = {
        {{{0, 0, 4, 1}, 3, 11}, {{4, 0, 12, 1}, 3, 11}, {{0, 0, 0, 0}, 0, 0}},   // a clip a pixel in
        {{{0, 0, 9, 1}, 3, 11}, {{9, 0, 1, 1}, 3, 11}, {{10, 0, 6, 1}, 3, 11}},  // odd pieces
        {{{0, 0, 16, 1}, 3, 4}, {{0, 0, 16, 1}, 7, 1}, {{0, 0, 16, 1}, 8, 6}},   // the run cut up
    };
    for (const auto& pieces : cuts) {
        Canvas parts(kWidth, 1, background);
        for (const Cut& cut : pieces) BlendRamp(parts.Target(cut.clip), cut.x, 0, cut.count, kOrigin, at, step);
        EXPECT_EQ(parts.pixels, whole.pixels);
    }
    Canvas outside(kWidth, 1, background);
    BlendRamp(outside.Target({0, 0, kWidth, 1}), 3, 1, 11, kOrigin, at, step);  // a row beyond the clip
    EXPECT_EQ(outside.pixels, std::vector<std::uint32_t>(kWidth, background));
}

TEST(Resample, KeepsABorderedPicturesCornersWhenStretched) {
    const PixelImage rounded = Premultiplied(DrawPicture("rounded", 64));
    // The 16 source pixels of the border become 10 in the result. Scaling all 64 pixels evenly to
    // 200 x 40 would distort the corners instead.
    const PixelImage wide = Resample(rounded, 200, 40, 16, 10);
    const auto alpha = [&](int x, int y) { return Ch(wide.pixels[static_cast<std::size_t>(y * 200 + x)], 24); };
    EXPECT_EQ(alpha(0, 0), 0);      // the corner is cut off
    EXPECT_EQ(alpha(100, 0), 255);  // the straight top edge is not
    EXPECT_EQ(alpha(0, 20), 255);
    EXPECT_EQ(alpha(10, 10), 255);  // the curve ends where the corner's frame does
    EXPECT_EQ(alpha(199, 39), 0);
}

TEST(PictureCache, KeepsOneResampledCopyPerSizeAskedForTwiceWithinItsBudget) {
    const std::vector<PictureLevel> levels{{Premultiplied(DrawPicture("circle", 64)), 0},
                                           {Premultiplied(DrawPicture("circle", 32)), 0}};
    PictureCache cache(2800);
    EXPECT_EQ(cache.Get(&levels, levels, 40, 40), nullptr);  // once: sampled straight into the frame
    EXPECT_EQ(cache.pixels(), 0u);
    const PixelImage* first = cache.Get(&levels, levels, 40, 40);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache.Get(&levels, levels, 40, 40), first);
    EXPECT_EQ(first->width, 40);
    EXPECT_EQ(cache.pixels(), 1600u);
    EXPECT_EQ(cache.Get(&levels, levels, 41, 40), nullptr);  // another size is one more first time
    for (const int side : {30, 20}) {
        cache.Get(&levels, levels, side, side);
        cache.Get(&levels, levels, side, side);
    }
    // 30 x 30 brought 2500 pixels in all, within 2800; 20 x 20 passed the budget and the 40 x 40 went.
    EXPECT_EQ(cache.pixels(), 1300u);
    EXPECT_EQ(cache.Get(&levels, levels, 40, 40), nullptr);
}

// Sampled straight into the frame, a picture lands as its resampled copy composited there would, pixel for
// pixel, whatever part of it the clip lets through and whatever the tint.
TEST(CompositeResampled, DrawsWhatTheResampledCopyDraws) {
    const PixelImage rounded = Premultiplied(DrawPicture("rounded", 64));
    const PixelImage ring = Premultiplied(DrawPicture("circle", 32));
    struct Case {
        const PixelImage* source;
        PixelRect rect, clip;
        int sourceBorder, destBorder;
        Tint tint;
    };
    const Case cases[] = {
        {&ring, {3, 5, 45, 45}, {0, 0, 64, 64}, 0, 0, {}},                        // enlarged, wholly inside
        {&ring, {-7, 10, 21, 19}, {0, 0, 64, 64}, 0, 0, {255, 128, 0, 200}},     // shrunk, cut by the left edge
        {&rounded, {2, 2, 60, 24}, {10, 4, 17, 13}, 16, 9, {}},                  // bordered, a clip inside it
        {&rounded, {0, 30, 64, 30}, {0, 40, 64, 24}, 16, 12, {90, 200, 255, 128}},
        {&ring, {50, 50, 30, 30}, {0, 0, 64, 64}, 0, 0, {}},                      // running off the bottom right
    };
    for (const Case& c : cases) {
        Canvas direct(64, 64, Argb(255, 20, 40, 200)), copied(64, 64, Argb(255, 20, 40, 200));
        CompositeResampled(direct.Target(c.clip), c.rect, *c.source, c.tint, c.sourceBorder, c.destBorder);
        Composite(copied.Target(c.clip), c.rect.x, c.rect.y,
                  Resample(*c.source, c.rect.width, c.rect.height, c.sourceBorder, c.destBorder), c.tint);
        EXPECT_EQ(direct.pixels, copied.pixels) << c.rect.x << "," << c.rect.y;
    }
}

// Bilinear between the four nearest pixels, within a level of the exact weighting.
TEST(Resample, WeighsTheFourNearestPixels) {
    const PixelImage checks{2, 2, {Argb(255, 0, 0, 0), Argb(255, 255, 255, 255), Argb(255, 255, 0, 0),
                                   Argb(128, 0, 128, 64)}};
    const PixelImage big = Resample(checks, 4, 4);
    const auto exact = [&](int x, int y, int shift) {
        // The centres of pixels 1 and 2 lie a quarter of the way from the source's two centres.
        const float wx = x == 1 ? 0.25f : 0.75f, wy = y == 1 ? 0.25f : 0.75f;
        const auto c = [&](int i) { return static_cast<float>(Ch(checks.pixels[static_cast<std::size_t>(i)], shift)); };
        return (c(0) * (1 - wx) + c(1) * wx) * (1 - wy) + (c(2) * (1 - wx) + c(3) * wx) * wy;
    };
    for (int y = 1; y <= 2; ++y) {
        for (int x = 1; x <= 2; ++x) {
            for (int shift = 0; shift < 32; shift += 8) {
                EXPECT_NEAR(Ch(big.pixels[static_cast<std::size_t>(y * 4 + x)], shift), exact(x, y, shift), 1.0)
                    << x << "," << y << " channel " << shift;
            }
        }
    }
    EXPECT_EQ(big.pixels[0], checks.pixels[0]);  // the corners hold their own pixel
    EXPECT_EQ(big.pixels[15], checks.pixels[3]);
}

}  // namespace
}  // namespace engine
