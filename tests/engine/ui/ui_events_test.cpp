/*
 * Sends presses and releases through a scene and checks which button's handler runs and whether
 * the press reaches the rest of the game. A click takes two steps: the press picks the topmost
 * target under the pointer, and the release counts if it is over that same button and the button
 * can still take it. The table tests build a new UiWorld per case, and later tests cover handlers
 * that change the UI while they run. `clicks` holds button names in click order, and BoardProbe
 * plays the part of world code that reads the same input later in the frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_events.h"
#include "tests/engine/ui/ui_world.h"

namespace engine {
namespace {

using Clicks = std::vector<std::string>;

Vec2 At(Vec2 offset) { return kCanvasCentre + offset; }

// A full-canvas panel, so a canvas group can sit above the button without changing its rect.
Node& AddPanel(Node& parent, const char* name) {
    auto& rect = AddRect(parent, name, {0, 0}, {0, 0});
    // With the anchors at opposite corners, a size of {0, 0} means the parent's full size.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    return rect.node();
}

struct PressCase {
    const char* name;
    std::function<void(UiWorld&, Button&)> before;     // ahead of the press
    std::function<void(UiWorld&, Button&)> whileHeld;  // between press and release
    Vec2 releaseAt;
    bool clicks;
};

TEST(UiEvents, ClickNeedsPressAndReleaseOverAnInteractableButton) {
    const auto nothing = [](UiWorld&, Button&) {};
    // The group goes on the button's parent, the panel, so these cases test what a button takes
    // from a node above it.
    const auto group = [](Button& b) -> CanvasGroup& { return b.node().parent()->AddComponent<CanvasGroup>(); };
    const PressCase cases[] = {
        {"released where pressed", nothing, nothing, At({0, 0}), true},
        {"released elsewhere on the button", nothing, nothing, At({90, -40}), true},
        {"released outside", nothing, nothing, At({0, 300}), false},
        {"node inactive", [](UiWorld&, Button& b) { b.node().SetActive(false); }, nothing, At({0, 0}), false},
        {"not interactable", [](UiWorld&, Button& b) { b.interactable = false; }, nothing, At({0, 0}), false},
        {"component disabled", [](UiWorld&, Button& b) { b.enabled = false; }, nothing, At({0, 0}), false},
        {"under a non-interactable group", [&](UiWorld&, Button& b) { group(b).interactable = false; }, nothing,
         At({0, 0}), false},
        {"under a group that lets the pointer through", [&](UiWorld&, Button& b) { group(b).blocksRaycasts = false; },
         nothing, At({0, 0}), false},
        {"made non-interactable while held", nothing, [](UiWorld&, Button& b) { b.interactable = false; }, At({0, 0}),
         false},
        {"switched off and on while held", nothing,
         [](UiWorld&, Button& b) {
             // The node is active again by the time of the release, so it is the interruption
             // itself that must cancel the click.
             b.node().SetActive(false);
             b.node().SetActive(true);
         },
         At({0, 0}), false},
        {"destroyed while held", nothing,
         [](UiWorld& w, Button& b) {
             b.node().Destroy();
             // This frame runs with the button gone while the pointer is still down. After it
             // `button` must not be used, and the loop does not touch it again.
             w.scene.Frame(kFrame);
         },
         At({0, 0}), false},
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.name);
        UiWorld world;
        Button& button = world.AddButton(AddPanel(world.canvas, "panel"), "ok", {0, 0});
        c.before(world, button);
        world.scene.input.Press(At({0, 0}));
        world.scene.Frame(kFrame);
        EXPECT_TRUE(world.clicks.empty()) << "clicked on the press";
        c.whileHeld(world, button);
        world.scene.input.Release(c.releaseAt);
        world.scene.Frame(kFrame);
        // A second frame gives a late or repeated click the chance to show up.
        world.scene.Frame(kFrame);
        EXPECT_EQ(world.clicks, c.clicks ? Clicks{"ok"} : Clicks{});
    }
}

struct OverlapCase {
    const char* name;
    std::function<void(UiWorld&)> build;  // buttons over the canvas centre
    Clicks clicked;
    // True when the UI takes the press, even if no button clicks; the board must then see none.
    bool pressOverUi;
};

// Reads the press the way the board does: in its Update, after the UI has had it.
struct BoardProbe : Component {
    std::vector<Vec2> presses;
    void Update(float) override {
        // The press is visible here only when the UI has left pointerDown set.
        if (scene().input.pointerDown) presses.push_back(scene().input.pointerPosition);
    }
};

TEST(UiEvents, TopmostTargetTakesThePress) {
    // The panel has a group but no button or picture, so the blocking comes from the group alone.
    const auto blockingPanel = [](UiWorld& w) -> CanvasGroup& {
        return AddPanel(w.canvas, "popup").AddComponent<CanvasGroup>();
    };
    const OverlapCase cases[] = {
        {"later sibling over earlier",
         [](UiWorld& w) {
             w.AddButton(w.canvas, "first", {0, 0});
             w.AddButton(w.canvas, "second", {50, 0});
         },
         {"second"}, true},
        {"child over parent",
         [](UiWorld& w) { w.AddButton(w.AddButton(w.canvas, "parent", {0, 0}).node(), "child", {0, 0}, {50, 50}); },
         {"child"}, true},
        {"higher sorting order over a later canvas",
         [](UiWorld& w) {
             // Order 1 must win over the later canvas, which would be on top if the orders were
             // equal.
             w.canvas.GetComponent<Canvas>()->sortingOrder = 1;
             w.AddButton(w.canvas, "high", {0, 0});
             w.AddButton(w.AddCanvas("Later", 0), "low", {0, 0});
         },
         {"high"}, true},
        {"equal orders: the later canvas",
         [](UiWorld& w) {
             w.AddButton(w.canvas, "earlier", {0, 0});
             w.AddButton(w.AddCanvas("Later", 0), "later", {0, 0});
         },
         {"later"}, true},
        {"a non-interactable button lets the press through",
         [](UiWorld& w) {
             w.AddButton(w.canvas, "under", {0, 0});
             w.AddButton(w.canvas, "over", {0, 0}).interactable = false;
         },
         {"under"}, true},
        {"a canvas group swallows the press for buttons beneath it",
         [&](UiWorld& w) {
             w.AddButton(w.canvas, "under", {0, 0});
             blockingPanel(w);
         },
         {}, true},
        {"a button inside the group still takes it",
         [&](UiWorld& w) {
             w.AddButton(w.canvas, "under", {0, 0});
             w.AddButton(blockingPanel(w).node(), "inside", {0, 0});
         },
         {"inside"}, true},
        {"a non-interactable group swallows the press too",
         [&](UiWorld& w) {
             w.AddButton(w.canvas, "under", {0, 0});
             CanvasGroup& group = blockingPanel(w);
             // The inside button cannot click, yet the group still blocks, so neither `under` nor
             // the board gets the press.
             group.interactable = false;
             w.AddButton(group.node(), "inside", {0, 0});
         },
         {}, true},
        {"a group that does not block lets the press through",
         [&](UiWorld& w) {
             w.AddButton(w.canvas, "under", {0, 0});
             blockingPanel(w).blocksRaycasts = false;
         },
         {"under"}, true},
        {"a group in a canvas below does not block",
         [&](UiWorld& w) {
             // Blocking goes by what is on top: the group is in the lower canvas, so it does not
             // come between the pointer and the button above.
             blockingPanel(w);
             w.AddButton(w.AddCanvas("Above", 1), "above", {0, 0});
         },
         {"above"}, true},
        {"nothing under the pointer",
         [](UiWorld& w) { w.AddButton(w.canvas, "aside", {0, 400}); },
         {}, false},
    };
    for (const OverlapCase& c : cases) {
        SCOPED_TRACE(c.name);
        UiWorld world;
        c.build(world);
        auto& board = world.scene.root().CreateChild("board").AddComponent<BoardProbe>();
        world.Tap(At({0, 0}));
        EXPECT_EQ(world.clicks, c.clicked);
        EXPECT_EQ(board.presses.size(), c.pressOverUi ? 0u : 1u);
    }
}

// A tap on a button, pressed and released in one frame, clicks it and nothing else; the next tap beside it
// reaches the world.
TEST(UiEvents, APressOnAButtonNeverReachesTheWorldBehindIt) {
    UiWorld world;
    world.AddButton(world.canvas, "ok", {0, 0});
    auto& board = world.scene.root().CreateChild("board").AddComponent<BoardProbe>();
    world.Tap(At({0, 0}));
    // The second click is spread over two frames, so the board gets one Update while the pointer
    // is held and another at the release.
    world.scene.input.Press(At({0, 0}));
    world.scene.Frame(kFrame);
    world.scene.input.Release(At({0, 0}));
    world.scene.Frame(kFrame);
    world.Tap(At({0, 500}));
    EXPECT_EQ(board.presses, (std::vector<Vec2>{At({0, 500})}));
    EXPECT_EQ(world.clicks, (Clicks{"ok", "ok"}));
}

TEST(UiEvents, ClickThatDestroysItsOwnNodeIsSafe) {
    UiWorld world;
    Button& button = world.AddButton(world.canvas, "self", {0, 0});
    // Assigning onClick replaces the handler that AddButton set, so this one has to record the
    // click itself.
    button.onClick = [&world, &button] {
        world.clicks.push_back("self");
        button.node().Destroy();
    };
    world.Tap(At({0, 0}));
    EXPECT_EQ(world.canvas.Find("self"), nullptr);
    world.Tap(At({0, 0}));
    EXPECT_EQ(world.clicks, Clicks{"self"});
}

TEST(UiEvents, ClickMayRebuildTheUiUnderThePointer) {
    UiWorld world;
    Node& page = AddPanel(world.canvas, "page");
    Button& button = world.AddButton(page, "old", {0, 0});
    button.onClick = [&world, &page, &button] {
        // The handler's captured references are still used after this line, so the caller has to
        // keep the running handler alive until it returns.
        button.onClick = nullptr;  // drops the running handler itself
        world.clicks.push_back("old");
        page.SetActive(false);
        // The new button appears under the pointer during the click, and must wait for the next
        // tap to be clicked.
        world.AddButton(world.canvas, "new", {0, 0});
    };
    world.Tap(At({0, 0}));
    EXPECT_EQ(world.clicks, Clicks{"old"});
    world.Tap(At({0, 0}));
    EXPECT_EQ(world.clicks, (Clicks{"old", "new"}));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Panels bind their buttons to their own public operations.
struct Panel : Component {
    int played = 0;
    void PlayButton() { ++played; }
};

TEST(UiEvents, ABoundButtonCallsItsPanelsOperation) {
    UiWorld ui;
    auto& panel = ui.canvas.AddComponent<Panel>();
    ui.AddButton(ui.canvas, "Play", {0, 0}).Bind(panel, &Panel::PlayButton);
    ui.Tap(kCanvasCentre);
    // 500 to the right is beside the button, so the count must stay at 1.
    ui.Tap(kCanvasCentre + Vec2{500, 0});
    EXPECT_EQ(panel.played, 1);
}

}  // namespace
}  // namespace engine
