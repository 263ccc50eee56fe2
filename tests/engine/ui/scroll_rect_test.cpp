/*
 * Drives a scroll view with simulated pointer input, frame by frame, and checks the content's
 * position, the clicks and whether the scene may sleep. In the vertical tests the content hangs
 * from the view's top, so its anchored y is the distance scrolled: 0 at the start and 1200 at the
 * end, while the normalised value runs the other way, from 1 to 0. Input set on the scene is acted
 * on in the next Frame, so the helpers run one after each press, move and release.
 */
#include <gtest/gtest.h>

#include "engine/ui/scroll_rect.h"
#include "tests/engine/ui/ui_world.h"

namespace engine {
namespace {

// A 600 x 800 view at the canvas centre (y 560 to 1360) over a list 2000 high, hung from its top: 1200 of travel.
struct ScrollTest : ::testing::Test {
    UiWorld world;
    // The initialisers run in declaration order and build on each other: the view needs the world,
    // the list needs the view, and MakeScroll needs both.
    RectTransform& view = AddRect(world.canvas, "view", {0, 0}, {600, 800});
    RectTransform& content = AddList(view, {600, 2000});
    ScrollRect& scroll = MakeScroll();

    static RectTransform& AddList(RectTransform& parent, Vec2 size) {
        auto& rect = AddRect(parent.node(), "content", {0, 0}, size);
        rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 1};
        return rect;
    }
    // A list button whose centre starts at screen height y.
    void AddItem(const char* name, float y) {
        // The item is anchored to the list's top, which starts at the view's top edge of 1360, so
        // a y of 1260 becomes an offset of -100.
        auto& rect = *world.AddButton(content.node(), name, {0, y - 1360}).node().GetComponent<RectTransform>();
        rect.anchorMin = rect.anchorMax = {0.5f, 1};
    }
    ScrollRect& MakeScroll() {
        auto& s = view.node().AddComponent<ScrollRect>();
        s.content = &content;
        return s;
    }

    // Presses at `from` and moves by `by` over `frames` frames, leaving the pointer held.
    Activity DragHeld(Vec2 from, Vec2 by, int frames) {
        world.scene.input.Press(from);
        // The press gets a frame of its own, so the drag starts at `from` and not at the first
        // moved point.
        Activity activity = world.scene.Frame(kFrame);
        for (int i = 1; i <= frames; ++i) {
            world.scene.input.Move(from + by * (static_cast<float>(i) / static_cast<float>(frames)));
            activity = world.scene.Frame(kFrame);
        }
        return activity;
    }
    void Release() {
        world.scene.input.Release(world.scene.input.pointerPosition);
        world.scene.Frame(kFrame);
    }
    // Frames until the scene may sleep; false if it never does.
    bool RunUntilIdle() {
        // The limit turns endless motion into a failed check instead of a test that hangs.
        for (int i = 0; i < 1000; ++i) {
            if (world.scene.Frame(kFrame).Idle()) return true;
        }
        return false;
    }
};

TEST_F(ScrollTest, DragMovesContentAlongTheEnabledAxisOnly) {
    DragHeld(kCanvasCentre, {200, 300}, 10);
    EXPECT_FLOAT_EQ(content.anchoredPosition.y, 300);
    EXPECT_FLOAT_EQ(content.anchoredPosition.x, 0);
    world.scene.input.Move(kCanvasCentre + Vec2{0, 100});
    world.scene.Frame(kFrame);
    EXPECT_FLOAT_EQ(content.anchoredPosition.y, 100);
}

TEST_F(ScrollTest, DragOutsideTheViewMovesNothing) {
    // The press is at y 460, under the view's lower edge of 560. The pointer then moves into the
    // view, so it is the place of the press that decides.
    DragHeld(kCanvasCentre + Vec2{0, -500}, {0, 300}, 10);
    EXPECT_FLOAT_EQ(content.anchoredPosition.y, 0);
}

TEST_F(ScrollTest, ContentNeverLeavesAGapAtEitherEnd) {
    DragHeld(kCanvasCentre, {0, 3000}, 10);
    EXPECT_FLOAT_EQ(content.anchoredPosition.y, 1200);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0, 1e-5f);
    Release();
    EXPECT_TRUE(RunUntilIdle());
    EXPECT_FLOAT_EQ(content.anchoredPosition.y, 1200);

    DragHeld(kCanvasCentre, {0, -3000}, 10);
    EXPECT_NEAR(content.anchoredPosition.y, 0, 1e-3f);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1, 1e-5f);
    Release();
    EXPECT_TRUE(RunUntilIdle());
    EXPECT_NEAR(content.anchoredPosition.y, 0, 1e-3f);
}

TEST_F(ScrollTest, ContentSmallerThanTheViewStaysAtItsStart) {
    // 500 is less than the view's 800, so there is no travel, and one frame puts the list back at
    // 0.
    content.sizeDelta.y = 500;
    content.anchoredPosition.y = -150;
    world.scene.Frame(kFrame);
    EXPECT_FLOAT_EQ(content.anchoredPosition.y, 0);
    DragHeld(kCanvasCentre, {0, 300}, 10);
    EXPECT_FLOAT_EQ(content.anchoredPosition.y, 0);
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1);
}

TEST_F(ScrollTest, FlingCoastsSlowerAndSlowerThenLetsTheSceneSleep) {
    EXPECT_TRUE(DragHeld(kCanvasCentre, {0, 200}, 5).Idle());  // a held finger asks for no frames
    Release();
    float last = content.anchoredPosition.y;
    // A huge start value lets the first step pass; from then on each step must be smaller than the
    // one before.
    float lastStep = 1e9f;
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(world.scene.Frame(kFrame).Idle());
        const float step = content.anchoredPosition.y - last;
        EXPECT_GT(step, 0);
        EXPECT_LT(step, lastStep);
        last = content.anchoredPosition.y;
        lastStep = step;
    }
    EXPECT_TRUE(RunUntilIdle());
    EXPECT_GT(content.anchoredPosition.y, last);
    EXPECT_LE(content.anchoredPosition.y, 1200);
}

TEST_F(ScrollTest, PressStopsACoastingList) {
    DragHeld(kCanvasCentre, {0, 200}, 5);
    Release();
    world.scene.Frame(kFrame);
    world.scene.input.Press(kCanvasCentre);
    world.scene.Frame(kFrame);
    const float held = content.anchoredPosition.y;
    EXPECT_TRUE(world.scene.Frame(kFrame).Idle());
    // Releasing without movement must not start the list again or bring back its earlier speed.
    Release();
    EXPECT_TRUE(world.scene.Frame(kFrame).Idle());
    EXPECT_FLOAT_EQ(content.anchoredPosition.y, held);
}

TEST_F(ScrollTest, DragFollowsThePointerThroughAScaledParent) {
    view.node().localScale = {0.5f, 0.5f, 1};
    // At half scale, 100 on the screen is 200 of the content's own units.
    DragHeld(kCanvasCentre, {0, 100}, 4);
    EXPECT_FLOAT_EQ(content.anchoredPosition.y, 200);
}

TEST_F(ScrollTest, ButtonsInTheListClickOnATapButNotOnADrag) {
    AddItem("item", 1260);
    world.Tap({540, 1260});
    EXPECT_EQ(world.clicks, std::vector<std::string>{"item"});

    DragHeld({540, 1260}, {0, 60}, 6);
    EXPECT_FLOAT_EQ(content.anchoredPosition.y, 60);
    Release();  // still over the item, which rode along
    EXPECT_EQ(world.clicks, std::vector<std::string>{"item"});
}

TEST_F(ScrollTest, ButtonsOutsideTheViewTakeNoPress) {
    AddItem("below", 510);  // y 460 to 560: under the view
    world.Tap({540, 500});
    EXPECT_TRUE(world.clicks.empty());
    scroll.SetVerticalNormalizedPosition(0.75f);  // lifts the list by 300
    // The item now covers y 760 to 860, inside the view, so the same button takes this tap.
    world.Tap({540, 800});
    EXPECT_EQ(world.clicks, std::vector<std::string>{"below"});
}

TEST_F(ScrollTest, VerticalNormalizedPositionRoundTrips) {
    for (const float v : {0.0f, 0.25f, 0.5f, 1.0f}) {
        SCOPED_TRACE(v);
        scroll.SetVerticalNormalizedPosition(v);
        EXPECT_NEAR(content.anchoredPosition.y, (1 - v) * 1200, 1e-3f);
        EXPECT_NEAR(scroll.verticalNormalizedPosition(), v, 1e-5f);
    }
    // A value above 1 is held at the start of the list.
    scroll.SetVerticalNormalizedPosition(1.5f);
    EXPECT_NEAR(content.anchoredPosition.y, 0, 1e-3f);
}

TEST_F(ScrollTest, HorizontalNormalizedPositionRoundTrips) {
    scroll.vertical = false;
    scroll.horizontal = true;
    content.anchorMin = content.anchorMax = content.pivot = {0, 0.5f};
    content.sizeDelta = {1500, 800};  // 900 of travel
    for (const float h : {0.0f, 0.4f, 1.0f}) {
        SCOPED_TRACE(h);
        scroll.SetHorizontalNormalizedPosition(h);
        EXPECT_NEAR(content.anchoredPosition.x, -h * 900, 1e-3f);
        EXPECT_NEAR(scroll.horizontalNormalizedPosition(), h, 1e-5f);
    }
    // The loop leaves the list at -900, its far end, so a drag further left has nowhere to go. The
    // upward part is ignored because vertical is off.
    DragHeld(kCanvasCentre, {-2000, 300}, 10);
    EXPECT_NEAR(content.anchoredPosition.x, -900, 1e-3f);
    EXPECT_FLOAT_EQ(content.anchoredPosition.y, 0);
}

}  // namespace
}  // namespace engine
