#include "engine/ui/keyboard_focus.h"

#include <algorithm>
#include <iterator>

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_events.h"

namespace engine {
namespace {

struct Placed {
    Button* button;
    Rect rect;
};

Vec2 Centre(const Rect& r) { return {r.x + r.width * 0.5f, r.y + r.height * 0.5f}; }

bool CoversScreen(const Rect& r, Vec2 screen) {
    constexpr float kSlack = 0.5f;
    return r.x <= kSlack && r.y <= kSlack && r.x + r.width >= screen.x - kSlack && r.y + r.height >= screen.y - kSlack;
}

void Collect(Node& node, std::vector<Placed>& out) {
    if (!node.activeInHierarchy() || node.destroyed()) return;
    auto* button = node.GetComponent<Button>();
    const auto* rect = node.GetComponent<RectTransform>();
    if (button != nullptr && rect != nullptr && button->enabled && button->interactable && InteractableInHierarchy(node)) {
        out.push_back({button, rect->DrawnRect()});
    }
    for (const auto& child : node.children()) Collect(*child, out);
}

// Every button a click at its centre would press, the screen's own size included.
std::vector<Placed> Reachable(Scene& scene) {
    std::vector<Placed> all;
    for (Canvas* canvas : CanvasesInDrawOrder(scene)) Collect(canvas->node(), all);
    const Rect screen{0, 0, scene.screenSize.x, scene.screenSize.y};
    std::erase_if(all, [&](const Placed& p) {
        const Vec2 centre = Centre(p.rect);
        return !screen.Contains(centre) || UiAt(scene, centre).button != p.button;
    });
    return all;
}

// Rows from the top: a button whose centre lies below the bottom of the row's first starts the next row.
std::vector<Button*> InReadingOrder(std::vector<Placed> placed) {
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return Centre(a.rect).y > Centre(b.rect).y; });
    std::vector<Button*> order;
    for (auto row = placed.begin(); row != placed.end();) {
        const float bottom = row->rect.y;
        const auto end = std::find_if(row, placed.end(), [bottom](const Placed& p) { return Centre(p.rect).y < bottom; });
        std::stable_sort(row, end, [](const Placed& a, const Placed& b) { return Centre(a.rect).x < Centre(b.rect).x; });
        for (auto it = row; it != end; ++it) order.push_back(it->button);
        row = end;
    }
    return order;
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

Button* KeyboardFocus::focused() const {
    if (focused_ == nullptr) return nullptr;
    const std::vector<Button*> stops = Stops();
    return std::find(stops.begin(), stops.end(), focused_) != stops.end() ? focused_ : nullptr;
}

std::vector<Button*> KeyboardFocus::Stops() const {
    std::vector<Placed> reachable = Reachable(scene_);
    std::erase_if(reachable, [this](const Placed& p) { return CoversScreen(p.rect, scene_.screenSize); });
    return InReadingOrder(std::move(reachable));
}

bool KeyboardFocus::Press(Button& button) const {
    const auto* rect = button.node().GetComponent<RectTransform>();
    if (!button.node().activeInHierarchy() || rect == nullptr || !button.enabled || !button.interactable ||
        UiAt(scene_, Centre(rect->DrawnRect())).button != &button) {
        return false;
    }
    Click(button);
    return true;
}

void KeyboardFocus::Forget(const Button& button) {
    if (focused_ == &button) focused_ = nullptr;
}

// From a focus that has gone out of reach, Tab starts at the first stop and Shift+Tab at the last.
void KeyboardFocus::Step(int direction) {
    const std::vector<Button*> stops = Stops();
    if (stops.empty()) {
        focused_ = nullptr;
        return;
    }
    const auto at = std::find(stops.begin(), stops.end(), focused_);
    const auto count = static_cast<std::ptrdiff_t>(stops.size());
    std::ptrdiff_t next = direction > 0 ? 0 : count - 1;
    if (at != stops.end()) next = (std::distance(stops.begin(), at) + direction + count) % count;
    focused_ = stops[static_cast<std::size_t>(next)];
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
