/*
 * Checks how a portrait screen is fitted into a target of another shape, and how points and rects
 * are converted between the two. Fitting uses one scale for both axes and centres the result; the
 * conversions then apply that scale and offset and flip y.
 */
#include "engine/render/letterbox.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct FitCase {
    int width, height;
    PixelRect area;
};

// GoogleTest finds this by its name and shows the size in place of raw bytes when a case fails.
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }

class LetterboxFit : public testing::TestWithParam<FitCase> {};

TEST_P(LetterboxFit, CentresThePortraitScreenKeepingItsAspect) {
    const auto [width, height, area] = GetParam();
    EXPECT_EQ(Letterbox::Fit({1080, 1920}, width, height).Area(), area);
}

INSTANTIATE_TEST_SUITE_P(Targets, LetterboxFit,
                         testing::Values(FitCase{1080, 1920, {0, 0, 1080, 1920}},   // same shape
                                         FitCase{540, 960, {0, 0, 540, 960}},       // half size
                                         FitCase{960, 960, {210, 0, 540, 960}},     // bars left and right
                                         FitCase{540, 1200, {0, 120, 540, 960}}));  // bars above and below

TEST(Letterbox, ScreenPointsAreYUpFromTheLowerLeftAndPixelsYDownFromTheTopLeft) {
    const Letterbox box = Letterbox::Fit({1080, 1920}, 960, 960);
    // The scale is 960 / 1920 = 0.5, so the screen is 540 wide with bars of 210: x runs from 210
    // to 750, and screen y 0 lands on the bottom edge, 960.
    EXPECT_EQ(box.ToPixel({0, 0}), (Vec2{210, 960}));
    EXPECT_EQ(box.ToPixel({1080, 1920}), (Vec2{750, 0}));
    const Vec2 back = box.ToScreen(box.ToPixel({300, 1500}));
    EXPECT_NEAR(back.x, 300, 1e-3);
    EXPECT_NEAR(back.y, 1500, 1e-3);
}

TEST(Letterbox, ARectCoversThePixelsWhoseCentresItHolds) {
    const Letterbox box = Letterbox::Fit({1080, 1920}, 1080, 1920);
    // From x 10.4 to 20.6 the centres 10.5 ... 20.5 are inside; y 100 up to 130 is rows 1790 ... 1819.
    EXPECT_EQ(box.ToPixels({10.4f, 100, 10.2f, 30}), (PixelRect{10, 1790, 11, 30}));
}

}  // namespace
}  // namespace engine
