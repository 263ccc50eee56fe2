/*
 * Builds one rect per case and compares two results: CanvasRect, the layout before scale, and
 * DrawnRect, the layout after the scales of the node and its parent. The two are equal unless a
 * case sets a scale. Each case is a build function run against a new UiWorld, so cases cannot
 * affect each other. Expected rects give the lower-left corner, then width and height, on a canvas
 * of 1080 x 1920 whose centre is (540, 960).
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/rect_transform.h"
#include "tests/engine/ui/ui_world.h"

namespace engine {
namespace {

void ExpectRectNear(Rect actual, Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

struct RectCase {
    const char* name;
    std::function<RectTransform&(Node& canvas)> build;
    Rect canvasRect;
    Rect drawnRect;
};

TEST(RectTransform, PlacesRectsOnTheCanvas) {
    const RectCase cases[] = {
        {"centre anchors and pivot",
         [](Node& c) -> RectTransform& { return AddRect(c, "r", {10, 20}, {200, 100}); },
         {450, 930, 200, 100}, {450, 930, 200, 100}},
        {"top-left pivot",
         [](Node& c) -> RectTransform& {
             auto& r = AddRect(c, "r", {10, 20}, {200, 100});
             // The pivot lands at (550, 980) and the rect hangs to its right and below, so y is
             // 980 - 100 = 880.
             r.pivot = {0, 1};
             return r;
         },
         {550, 880, 200, 100}, {550, 880, 200, 100}},
        {"stretch with an inset",
         [](Node& c) -> RectTransform& {
             // With stretched anchors the size is added to the parent's: 1080 - 100 = 980 wide and
             // 1920 - 200 = 1720 high.
             auto& r = AddRect(c, "r", {0, 0}, {-100, -200});
             r.anchorMin = {0, 0};
             r.anchorMax = {1, 1};
             return r;
         },
         {50, 100, 980, 1720}, {50, 100, 980, 1720}},
        {"strip along the top, anchored below it",
         [](Node& c) -> RectTransform& {
             auto& r = AddRect(c, "r", {0, -180}, {0, 300});
             r.anchorMin = {0, 1};
             r.anchorMax = {1, 1};
             // The pivot is on the top edge, at 1920 - 180 = 1740, so a height of 300 puts the
             // bottom at 1440.
             r.pivot = {0.5f, 1};
             return r;
         },
         {0, 1440, 1080, 300}, {0, 1440, 1080, 300}},
        {"child in its parent's lower-left corner",
         [](Node& c) -> RectTransform& {
             auto& r = AddRect(AddRect(c, "parent", {0, 0}, {400, 400}).node(), "r", {10, 10}, {50, 50});
             r.anchorMin = r.anchorMax = r.pivot = {0, 0};
             return r;
         },
         {350, 770, 50, 50}, {350, 770, 50, 50}},
        {"localPosition adds to anchoredPosition",
         [](Node& c) -> RectTransform& {
             auto& r = AddRect(c, "r", {0, 0}, {100, 100});
             r.node().localPosition = {30, -40, 5};
             return r;
         },
         {520, 870, 100, 100}, {520, 870, 100, 100}},
        {"scale about a corner pivot",
         [](Node& c) -> RectTransform& {
             auto& r = AddRect(c, "r", {0, 0}, {100, 100});
             r.pivot = {0, 0};
             r.node().localScale = {2, 3, 1};
             return r;
         },
         {540, 960, 100, 100}, {540, 960, 200, 300}},
        {"scale about a centred pivot",
         [](Node& c) -> RectTransform& {
             auto& r = AddRect(c, "r", {0, 0}, {100, 100});
             r.node().localScale = {2, 2, 1};
             return r;
         },
         {490, 910, 100, 100}, {440, 860, 200, 200}},
        {"parent's scale carries its child about the parent's pivot",
         [](Node& c) -> RectTransform& {
             auto& parent = AddRect(c, "parent", {0, 0}, {400, 400});
             // The child's centre is 100 right of the parent's pivot. At half scale that is 50, so
             // x 590, and a width of 50 starts at 565.
             parent.node().localScale = {0.5f, 0.5f, 1};
             return AddRect(parent.node(), "r", {100, 0}, {100, 100});
         },
         {590, 910, 100, 100}, {565, 935, 50, 50}},
    };
    for (const RectCase& c : cases) {
        SCOPED_TRACE(c.name);
        UiWorld world;
        const RectTransform& rect = c.build(world.canvas);
        ExpectRectNear(rect.CanvasRect(), c.canvasRect);
        ExpectRectNear(rect.DrawnRect(), c.drawnRect);
    }
}

}  // namespace
}  // namespace engine
