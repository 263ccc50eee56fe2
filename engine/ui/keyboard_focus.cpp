#include "engine/ui/keyboard_focus.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_events.h"

namespace engine {
namespace {

struct Placed {
    Button* button;
    Rect rect;                     // as drawn
    ScrollRect* scroll = nullptr;  // the scroll rect whose content holds it
    Rect order{};                  // where it counts for reading order: in its scroll rect's view
};

Vec2 Centre(const Rect& r) { return {r.x + r.width * 0.5f, r.y + r.height * 0.5f}; }

bool CoversScreen(const Rect& r, Vec2 screen) {
    constexpr float kSlack = 0.5f;
    return r.x <= kSlack && r.y <= kSlack && r.x + r.width >= screen.x - kSlack && r.y + r.height >= screen.y - kSlack;
}

bool Pressable(const Node& node, const Button& button) {
    return node.activeInHierarchy() && !node.destroyed() && button.enabled && button.interactable &&
           InteractableInHierarchy(node);
}

void Collect(Node& node, std::vector<Button*>& out) {
    if (!node.activeInHierarchy() || node.destroyed()) return;
    if (auto* button = node.GetComponent<Button>(); button != nullptr && Pressable(node, *button)) {
        out.push_back(button);
    }
    for (const auto& child : node.children()) Collect(*child, out);
}

ScrollRect* EnclosingScroll(const Node& node) {
    for (const Node* n = node.parent(); n != nullptr; n = n->parent()) {
        if (auto* scroll = n->GetComponent<ScrollRect>(); scroll != nullptr && scroll->enabled) return scroll;
    }
    return nullptr;
}

Vec2 ClampInto(Vec2 p, const Rect& r) {
    constexpr float kInset = 1;
    return {std::clamp(p.x, r.x + kInset, r.x + r.width - kInset), std::clamp(p.y, r.y + kInset, r.y + r.height - kInset)};
}

// Where the button stands if a click at its centre would press it, the screen's own size included; or, in a
// scroll rect's content, if its view would show it to such a click once scrolled to, counted where the view's edge
// is.
std::optional<Placed> PlaceIfReachable(Scene& scene, Button& button) {
    const auto* rect = button.node().GetComponent<RectTransform>();
    if (rect == nullptr || !Pressable(button.node(), button)) return std::nullopt;
    Placed p{&button, rect->DrawnRect(), EnclosingScroll(button.node())};
    const Vec2 centre = Centre(p.rect);
    Vec2 at = centre;
    const RectTransform* view = p.scroll != nullptr ? p.scroll->node().GetComponent<RectTransform>() : nullptr;
    const bool scrolledAway = view != nullptr && !view->DrawnRect().Contains(at);
    if (scrolledAway) at = ClampInto(at, view->DrawnRect());
    const Rect screen{0, 0, scene.screenSize.x, scene.screenSize.y};
    const UiHit hit = screen.Contains(at) ? UiAt(scene, at) : UiHit{};
    if (scrolledAway ? hit.scroll != p.scroll : hit.button != p.button) return std::nullopt;
    p.order = {p.rect.x + at.x - centre.x, p.rect.y + at.y - centre.y, p.rect.width, p.rect.height};
    return p;
}

std::vector<Placed> Reachable(Scene& scene) {
    std::vector<Button*> buttons;
    for (Canvas* canvas : CanvasesInDrawOrder(scene)) Collect(canvas->node(), buttons);
    std::vector<Placed> reachable;
    for (Button* button : buttons) {
        if (const std::optional<Placed> p = PlaceIfReachable(scene, *button)) reachable.push_back(*p);
    }
    return reachable;
}

// Rows from the top: a button whose centre lies below the bottom of the row's first starts the next row.
std::vector<Placed> InReadingOrder(std::vector<Placed> placed) {
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return Centre(a.order).y > Centre(b.order).y; });
    for (auto row = placed.begin(); row != placed.end();) {
        const float bottom = row->order.y;
        const auto end =
            std::find_if(row, placed.end(), [bottom](const Placed& p) { return Centre(p.order).y < bottom; });
        std::stable_sort(row, end, [](const Placed& a, const Placed& b) { return Centre(a.order).x < Centre(b.order).x; });
        row = end;
    }
    return placed;
}

// Tab's stops in order: the reachable buttons but the taps anywhere and those that are no stops.
std::vector<Placed> PlacedStops(Scene& scene) {
    std::vector<Placed> reachable = Reachable(scene);
    std::erase_if(reachable, [&scene](const Placed& p) {
        return !p.button->tabStop || CoversScreen(p.rect, scene.screenSize);
    });
    return InReadingOrder(std::move(reachable));
}

void Click(const Button& button) {
    // A copy: the handler may rebind or drop the button's own onClick while it runs.
    const auto click = button.onClick;
    if (click) click();
}

}  // namespace

void KeyboardFocus::EarlyUpdate(float) {
    Input& input = scene_.input;
    if (input.pointerUsed) focused_ = nullptr;
    for (int i = input.KeyPresses(Key::Tab); i > 0; --i) Step(1);
    for (int i = input.KeyPresses(Key::ShiftTab); i > 0; --i) Step(-1);
    for (const Key press : {Key::Enter, Key::Space}) {
        if (!input.GetKeyDown(press)) continue;
        Button* target = focused();
        if (target == nullptr) target = Catcher();
        if (target == nullptr) continue;
        input.TakeKey(press);
        Click(*target);
    }
}

// One hit test, not one for every button: the ring and the cursor ask on every frame.
Button* KeyboardFocus::focused() const {
    if (focused_ == nullptr) return nullptr;
    const std::optional<Placed> p = PlaceIfReachable(scene_, *focused_);
    return p && !CoversScreen(p->rect, scene_.screenSize) ? focused_ : nullptr;
}

std::vector<Button*> KeyboardFocus::Stops() const {
    std::vector<Button*> stops;
    for (const auto& stop : PlacedStops(scene_)) stops.push_back(stop.button);
    return stops;
}

bool KeyboardFocus::Press(Button& button) const {
    if (!PlaceIfReachable(scene_, button)) return false;
    Click(button);
    return true;
}

void KeyboardFocus::Forget(const Button& button) {
    if (focused_ == &button) focused_ = nullptr;
}

// From a focus that has gone out of reach, Tab starts at the first stop and Shift+Tab at the last. A stop its
// scroll rect has scrolled away comes into view.
void KeyboardFocus::Step(int direction) {
    const std::vector<Placed> stops = PlacedStops(scene_);
    if (stops.empty()) {
        focused_ = nullptr;
        return;
    }
    const auto at = std::find_if(stops.begin(), stops.end(), [this](const Placed& p) { return p.button == focused_; });
    const auto count = static_cast<std::ptrdiff_t>(stops.size());
    std::ptrdiff_t next = direction > 0 ? 0 : count - 1;
    if (at != stops.end()) next = (std::distance(stops.begin(), at) + direction + count) % count;
    const Placed& stop = stops[static_cast<std::size_t>(next)];
    focused_ = stop.button;
    if (stop.scroll != nullptr) stop.scroll->ScrollIntoView(stop.rect);
}

// The topmost tap-anywhere button a click could press.
Button* KeyboardFocus::Catcher() const {
    const std::vector<Placed> reachable = Reachable(scene_);
    for (auto it = reachable.rbegin(); it != reachable.rend(); ++it) {
        if (CoversScreen(it->rect, scene_.screenSize)) return it->button;
    }
    return nullptr;
}

}  // namespace engine
