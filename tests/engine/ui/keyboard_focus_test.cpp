#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/focus_ring.h"
#include "engine/ui/image.h"
#include "engine/ui/keyboard_focus.h"
#include "engine/ui/scroll_rect.h"
#include "tests/engine/ui/ui_world.h"

namespace engine {
namespace {

using Names = std::vector<std::string>;

struct FocusWorld : UiWorld {
    KeyboardFocus& focus = *scene.FindSystem<KeyboardFocus>();

    void Press(Key key) {
        scene.input.PressKey(key);
        scene.Frame(kFrame);
    }

    std::string Focused() const {
        const Button* b = focus.focused();
        return b != nullptr ? b->node().name : "";
    }

    // The focus after each Tab (or Shift+Tab), from none.
    Names Walk(Key key, int presses) {
        Names seen;
        for (int i = 0; i < presses; ++i) {
            Press(key);
            seen.push_back(Focused());
        }
        return seen;
    }

    Node& FullScreen(Node& parent, const char* name) {
        auto& rect = AddRect(parent, name, {0, 0}, {0, 0});
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 1};
        return rect.node();
    }
};

// A screen laid out as a menu: a row of three at the top (given out of order), one wide button under it, a row of
// two at the bottom whose centres are not quite level.
void LayOutMenu(FocusWorld& w) {
    w.AddButton(w.canvas, "TopRight", {350, 800}, {150, 150});
    w.AddButton(w.canvas, "TopLeft", {-350, 800}, {150, 150});
    w.AddButton(w.canvas, "TopMiddle", {0, 790}, {150, 130});
    w.AddButton(w.canvas, "Play", {0, 0}, {600, 200});
    w.AddButton(w.canvas, "BottomRight", {250, -800}, {200, 150});
    w.AddButton(w.canvas, "BottomLeft", {-250, -790}, {200, 150});
}

TEST(KeyboardFocus, TabWalksTheButtonsInReadingOrderAndShiftTabWalksBack) {
    FocusWorld w;
    LayOutMenu(w);
    const Names order = {"TopLeft", "TopMiddle", "TopRight", "Play", "BottomLeft", "BottomRight"};
    Names twice = order;
    twice.insert(twice.end(), order.begin(), order.end());
    EXPECT_EQ(w.Walk(Key::Tab, 12), twice) << "round from the last to the first";

    FocusWorld back;
    LayOutMenu(back);
    EXPECT_EQ(back.Walk(Key::ShiftTab, 6), Names(order.rbegin(), order.rend())) << "from none, the last first";

    // Presses quicker than the frames each take a step.
    FocusWorld quick;
    LayOutMenu(quick);
    for (int i = 0; i < 4; ++i) quick.scene.input.PressKey(Key::Tab);
    quick.scene.input.PressKey(Key::ShiftTab);
    quick.scene.Frame(kFrame);
    EXPECT_EQ(quick.Focused(), "TopRight");
}

TEST(KeyboardFocus, EnterOrSpacePressTheFocusedButtonOnceAndTakeTheKey) {
    for (const Key key : {Key::Enter, Key::Space}) {
        FocusWorld w;
        LayOutMenu(w);
        w.Press(key);
        EXPECT_TRUE(w.clicks.empty()) << "nothing focused, nothing pressed";
        w.Press(Key::Tab);
        w.Press(Key::Tab);
        bool seenAfter = true;
        w.scene.input.PressKey(key);
        struct Reader : Component {
            bool* seen;
            Key key;
            void Update(float) override { *seen = scene().input.GetKeyDown(key); }
        };
        auto& reader = w.scene.root().CreateChild("KeyReader").AddComponent<Reader>();  // updates after the UI
        reader.seen = &seenAfter;
        reader.key = key;
        w.scene.Frame(kFrame);
        EXPECT_EQ(w.clicks, Names{"TopMiddle"});
        EXPECT_FALSE(seenAfter) << "the press is the button's alone";
    }
}

// Only what a click could press is a stop: nothing under a dim, nothing off, nothing that does not take clicks.
TEST(KeyboardFocus, ButtonsOutOfAClicksReachAreNoStops) {
    struct Case {
        const char* name;
        void (*build)(FocusWorld&);  // a button "Hidden" out of reach, perhaps "OnTheDim" in reach
        Names stops;
    };
    const Case cases[] = {
        {"switched off", [](FocusWorld& w) { w.AddButton(w.canvas, "Hidden", {0, 500}).node().SetActive(false); }, {}},
        {"not interactable", [](FocusWorld& w) { w.AddButton(w.canvas, "Hidden", {0, 500}).interactable = false; }, {}},
        {"component disabled", [](FocusWorld& w) { w.AddButton(w.canvas, "Hidden", {0, 500}).enabled = false; }, {}},
        {"under a group that is not interactable",
         [](FocusWorld& w) {
             Node& group = w.FullScreen(w.canvas, "Group");
             group.AddComponent<CanvasGroup>().interactable = false;
             w.AddButton(group, "Hidden", {0, 500});
         },
         {}},
        {"under a dim on a higher canvas",
         [](FocusWorld& w) {
             w.AddButton(w.canvas, "Hidden", {0, 500});
             Node& top = w.AddCanvas("Top", 5);
             w.FullScreen(top, "Dim").AddComponent<CanvasGroup>();
             w.AddButton(top, "OnTheDim", {0, -500});
         },
         {"OnTheDim"}},
        {"under a panel drawn after it",
         [](FocusWorld& w) {
             w.AddButton(w.canvas, "Hidden", {0, 500});
             Node& panel = w.FullScreen(w.canvas, "Panel");
             panel.AddComponent<CanvasGroup>();
             w.AddButton(panel, "OnTheDim", {0, -500});
         },
         {"OnTheDim"}},
        {"its centre off the screen", [](FocusWorld& w) { w.AddButton(w.canvas, "Hidden", {700, 0}); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FocusWorld w;
        c.build(w);
        Names stops;
        for (const Button* b : w.focus.Stops()) stops.push_back(b->node().name);
        EXPECT_EQ(stops, c.stops);
    }
}

// A second place to press an action is no stop, yet a click presses it.
TEST(KeyboardFocus, AButtonThatIsNoTabStopIsPassedByButStillClicked) {
    FocusWorld w;
    w.AddButton(w.canvas, "Ranks", {0, -600});
    w.AddButton(w.canvas, "Ladder", {0, 300}, {400, 800}).tabStop = false;
    EXPECT_EQ(w.Walk(Key::Tab, 2), (Names{"Ranks", "Ranks"}));
    w.Tap(kCanvasCentre + Vec2{0, 300});
    EXPECT_EQ(w.clicks, Names{"Ladder"});
}

// A list longer than its view: Tab reaches the rows scrolled out of it, in the list's order and before what stands
// under the view, and scrolls each into view as it comes to it; a dim over the list takes all of them.
TEST(KeyboardFocus, TabReachesTheRowsOfAListScrolledOutOfViewAndScrollsThemIn) {
    FocusWorld w;
    w.AddButton(w.canvas, "Header", {0, 600}, {200, 100});
    auto& view = AddRect(w.canvas, "View", {0, 0}, {600, 800});  // y 560 to 1360
    auto& content = AddRect(view.node(), "Content", {0, 0}, {600, 2000});
    content.anchorMin = content.anchorMax = content.pivot = {0.5f, 1};
    auto& scroll = view.node().AddComponent<ScrollRect>();
    scroll.content = &content;
    Names rows;
    for (int i = 0; i < 6; ++i) {
        rows.push_back("Row" + std::to_string(i));
        auto& row = *w.AddButton(content.node(), rows.back(), {0, -150.0f - 300.0f * static_cast<float>(i)}).node()
                         .GetComponent<RectTransform>();
        row.anchorMin = row.anchorMax = {0.5f, 1};
    }
    w.AddButton(w.canvas, "Footer", {0, -800}, {200, 100});
    Names order = {"Header"};
    order.insert(order.end(), rows.begin(), rows.end());
    order.push_back("Footer");
    Names seen;
    for (int i = 0; i < 8; ++i) {
        w.Press(Key::Tab);
        seen.push_back(w.Focused());
        if (i >= 1 && i <= 6) {
            const Rect r = w.focus.focused()->node().GetComponent<RectTransform>()->DrawnRect();
            EXPECT_GE(r.y, 560 - 0.01f) << seen.back() << " is in view";
            EXPECT_LE(r.y + r.height, 1360 + 0.01f) << seen.back() << " is in view";
        }
    }
    EXPECT_EQ(seen, order);
    // Scrolled no further than each row needs: the last row's bottom, 1700 down the list, at the view's bottom.
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1 - 900.0f / 1200, 1e-4f);
    w.Press(Key::Tab);
    EXPECT_EQ(w.Focused(), "Header");
    w.Press(Key::Tab);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1 - 100.0f / 1200, 1e-4f) << "the first row's top at the view's top";

    Node& dim = w.FullScreen(w.canvas, "Dim");
    dim.AddComponent<CanvasGroup>();
    EXPECT_TRUE(w.focus.Stops().empty());
}

// A focused button that a panel comes over loses its ring and its Enter; a Tab goes on among the panel's.
TEST(KeyboardFocus, APanelOverTheFocusTakesItsRingAndItsEnter) {
    FocusWorld w;
    w.AddButton(w.canvas, "Settings", {400, 800}, {150, 150});
    w.Press(Key::Tab);
    ASSERT_EQ(w.Focused(), "Settings");
    Node& panel = w.FullScreen(w.canvas, "Panel");
    panel.AddComponent<CanvasGroup>();
    w.AddButton(panel, "Close", {0, -300});
    w.scene.Frame(kFrame);
    EXPECT_EQ(w.Focused(), "");
    w.Press(Key::Enter);
    EXPECT_TRUE(w.clicks.empty());
    w.Press(Key::Tab);
    EXPECT_EQ(w.Focused(), "Close");
    panel.SetActive(false);
    w.scene.Frame(kFrame);
    EXPECT_EQ(w.Focused(), "") << "the closing button's focus went with the panel";
}

// A tap anywhere (a button as large as the screen) is no stop; Enter or Space press it while nothing is focused.
TEST(KeyboardFocus, ATapAnywhereIsPressedByEnterOrSpaceWhenNothingIsFocused) {
    for (const Key key : {Key::Enter, Key::Space}) {
        FocusWorld w;
        Node& top = w.AddCanvas("Top", 5);
        Node& catcher = w.FullScreen(top, "Catcher");
        catcher.AddComponent<Button>().onClick = [&w] { w.clicks.push_back("Catcher"); };
        EXPECT_TRUE(w.focus.Stops().empty());
        w.Press(Key::Tab);
        EXPECT_EQ(w.Focused(), "");
        w.Press(key);
        EXPECT_EQ(w.clicks, Names{"Catcher"});
    }
    // A focused button goes before the catcher under it.
    FocusWorld w;
    Node& catcher = w.FullScreen(w.canvas, "Catcher");
    catcher.AddComponent<Button>().onClick = [&w] { w.clicks.push_back("Catcher"); };
    w.AddButton(w.canvas, "Next", {0, -600});
    w.Press(Key::Tab);
    w.Press(Key::Enter);
    EXPECT_EQ(w.clicks, Names{"Next"});
}

TEST(KeyboardFocus, ThePointerTakesTheFocusAway) {
    struct Case {
        const char* name;
        void (*use)(Input&);
    };
    const Case cases[] = {
        {"a press", [](Input& in) { in.Press({10, 10}); }},
        {"a tap", [](Input& in) { in.Tap({10, 10}); }},
        {"the mouse moved", [](Input& in) { in.Hover(Vec2{300, 300}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FocusWorld w;
        LayOutMenu(w);
        w.Press(Key::Tab);
        c.use(w.scene.input);
        w.scene.Frame(kFrame);
        EXPECT_EQ(w.Focused(), "");
    }
    FocusWorld still;
    LayOutMenu(still);
    still.scene.input.Hover(Vec2{300, 300});
    still.scene.Frame(kFrame);
    still.Press(Key::Tab);
    still.scene.input.Hover(Vec2{300, 300});
    still.scene.Frame(kFrame);
    EXPECT_EQ(still.Focused(), "TopLeft") << "a mouse resting where it was is no use of it";
}

TEST(KeyboardFocus, APressByKeyReachesOnlyAButtonAClickWouldReach) {
    FocusWorld w;
    Button& bar = w.AddButton(w.canvas, "Booster", {0, -700});
    EXPECT_TRUE(w.focus.Press(bar));
    Node& dim = w.FullScreen(w.canvas, "Dim");
    dim.AddComponent<CanvasGroup>();
    EXPECT_FALSE(w.focus.Press(bar));
    dim.SetActive(false);
    bar.interactable = false;
    EXPECT_FALSE(w.focus.Press(bar));
    EXPECT_EQ(w.clicks, Names{"Booster"});
}

TEST(FocusRing, StandsRoundTheFocusedButtonAsDrawnAndOnlyWhileOneIsFocused) {
    FocusWorld w;
    Button& play = w.AddButton(w.canvas, "Play", {0, 0}, {600, 200});
    Node& top = w.AddCanvas("Top", 9);
    auto& rect = AddRect(top, "Screen", {0, 0}, {0, 0});
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    auto& follower = top.AddComponent<FocusRing>();
    follower.ringGO = &AddRect(top, "Ring", {0, 0}, {0, 0}).node();
    follower.ringGO->AddComponent<Image>();
    follower.margin = 10;
    w.scene.Frame(kFrame);
    EXPECT_FALSE(follower.ringGO->activeSelf());
    w.Press(Key::Tab);
    ASSERT_TRUE(follower.ringGO->activeSelf());
    EXPECT_EQ(follower.ringGO->GetComponent<RectTransform>()->DrawnRect(), (Rect{230, 850, 620, 220}));
    play.node().localScale = {1.5f, 1.5f, 1};  // a bump
    w.scene.Frame(kFrame);
    EXPECT_EQ(follower.ringGO->GetComponent<RectTransform>()->DrawnRect(), (Rect{80, 800, 920, 320}));
    w.scene.input.Tap({5, 5});
    w.scene.Frame(kFrame);
    EXPECT_FALSE(follower.ringGO->activeSelf());
}

// A button with a mark of its own shows that mark while focused, and the ring over every canvas stands aside; the
// next Tab takes the mark away and brings the ring to the next button.
TEST(FocusMark, StandsInForTheRingOnItsOwnButtonOnly) {
    FocusWorld w;
    Button& booster = w.AddButton(w.canvas, "Booster", {-300, 0}, {180, 180});
    w.AddButton(w.canvas, "Settings", {300, 0}, {180, 180});
    auto& own = booster.node().AddComponent<FocusMark>();
    own.markGO = &AddRect(booster.node(), "Mark", {0, 0}, {208, 208}).node();
    own.markGO->SetActive(false);
    Node& top = w.AddCanvas("Top", 9);
    auto& ring = top.AddComponent<FocusRing>();
    ring.ringGO = &AddRect(top, "Ring", {0, 0}, {0, 0}).node();

    w.Press(Key::Tab);
    ASSERT_EQ(w.Focused(), "Booster");
    EXPECT_TRUE(own.markGO->activeSelf());
    EXPECT_FALSE(ring.ringGO->activeSelf());
    w.Press(Key::Tab);
    ASSERT_EQ(w.Focused(), "Settings");
    EXPECT_FALSE(own.markGO->activeSelf());
    EXPECT_TRUE(ring.ringGO->activeSelf());
    w.Press(Key::Tab);
    ASSERT_TRUE(own.markGO->activeSelf()) << "round to the first again";
    w.scene.input.Tap({5, 5});
    w.scene.Frame(kFrame);
    EXPECT_FALSE(own.markGO->activeSelf()) << "the pointer takes it away as it takes the ring";
}

}  // namespace
}  // namespace engine
