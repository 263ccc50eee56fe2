/*
 * Turns the frame's pointer state into button clicks and scroll drags. A walk over the canvases in
 * draw order finds the topmost target at a point, and press, hover and release all ask it. A press
 * stores its button and scroll rect in pressed_ and scroll_; a drag past the threshold drops the
 * button, and the release clicks whatever is still stored. Forget clears either one when its
 * component goes away.
 */
#include "engine/ui/ui_events.h"

#include <cmath>
#include <utility>

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace engine {
namespace {

// With any set and no button, the point is on an opaque panel or bare scroll area: the press is
// taken but clicks nothing.
struct Hit {
    bool any = false;
    Button* button = nullptr;
    ScrollRect* scroll = nullptr;  // the scroll rect that a drag from here moves
};

bool BlocksRaycastsInHierarchy(const Node& node) {
    for (const Node* n = &node; n != nullptr; n = n->parent()) {
        if (const auto* group = n->GetComponent<CanvasGroup>(); group != nullptr && !group->blocksRaycasts) {
            return false;
        }
    }
    return true;
}

// Walks in draw order, so the last target found is the topmost.
void Visit(const Node& node, Vec2 at, bool inClip, ScrollRect* enclosing, Hit& hit) {
    if (!node.activeInHierarchy() || node.destroyed()) return;
    const auto* rect = node.GetComponent<RectTransform>();
    const bool inside = inClip && rect != nullptr && rect->DrawnRect().Contains(at);
    if (inside) {
        const auto* group = node.GetComponent<CanvasGroup>();
        // Replaces a button found earlier, so a panel hides what is drawn beneath it, yet keeps
        // the enclosing scroll rect so a drag from the panel still moves the list.
        if (group != nullptr && group->enabled && BlocksRaycastsInHierarchy(node)) hit = {true, nullptr, enclosing};
    }
    if (auto* scroll = node.GetComponent<ScrollRect>(); scroll != nullptr && scroll->enabled && rect != nullptr) {
        if (inside && InteractableInHierarchy(node)) {
            enclosing = scroll;
            hit = {true, nullptr, scroll};
        }
        // Clips the children even when the scroll rect is not interactable; inside already
        // includes the outer clip, so nested views intersect.
        inClip = inside;
    }
    if (auto* button = node.GetComponent<Button>(); button != nullptr && inside && button->enabled &&
                                                     button->interactable && InteractableInHierarchy(node)) {
        hit = {true, button, enclosing};
    }
    for (const auto& child : node.children()) Visit(*child, at, inClip, enclosing, hit);
}

Hit HitTest(Scene& scene, Vec2 at) {
    Hit hit;
    for (const Canvas* canvas : CanvasesInDrawOrder(scene)) Visit(canvas->node(), at, true, nullptr, hit);
    return hit;
}

}  // namespace

UiHit UiAt(Scene& scene, Vec2 at) {
    const Hit hit = HitTest(scene, at);
    return {hit.any, hit.button, hit.scroll};
}

void UiEvents::EarlyUpdate(float dt) {
    Input& input = scene_.input;
    // Press comes before release, so a tap that starts and ends in one frame still clicks.
    if (input.pointerDown && Press(input.pointerPosition)) input.TakePress();
    if (input.hoverPosition && HitTest(scene_, *input.hoverPosition).any) input.TakeHover();
    if (scroll_ != nullptr && (input.pointerHeld || input.pointerUp)) Drag(input.pointerPosition, dt);
    if (input.pointerUp) Release(input.pointerPosition);
}

bool UiEvents::Press(Vec2 at) {
    if (scroll_ != nullptr) scroll_->EndDrag();
    const Hit hit = HitTest(scene_, at);
    pressed_ = hit.button;
    scroll_ = hit.scroll;
    pressPoint_ = at;
    dragging_ = false;
    if (scroll_ != nullptr) scroll_->BeginDrag(at);
    return hit.any;
}

void UiEvents::Drag(Vec2 at, float dt) {
    if (!dragging_) {
        const Vec2 d = at - pressPoint_;
        // An offset of (12, 16) has length 20 and is still a press; (15, 20) gives 25 and drags.
        // The scroll rect's last pointer is still the press point, so the first DragTo covers the
        // whole 25.
        if (std::hypot(d.x, d.y) <= kDragThreshold) return;
        dragging_ = true;
        pressed_ = nullptr;
    }
    scroll_->DragTo(at, dt);
}

void UiEvents::Release(Vec2 at) {
    if (scroll_ != nullptr) std::exchange(scroll_, nullptr)->EndDrag();
    // Emptied before the handler runs, so a handler that disables the button or starts other work
    // finds no press pending.
    Button* pressed = std::exchange(pressed_, nullptr);
    if (pressed == nullptr || HitTest(scene_, at).button != pressed) return;
    // A copy: the handler may rebind or drop the button's own onClick while it runs.
    const auto click = pressed->onClick;
    if (click) click();
}

void UiEvents::Forget(const Button& button) {
    if (pressed_ == &button) pressed_ = nullptr;
}

void UiEvents::Forget(const ScrollRect& scroll) {
    if (scroll_ == &scroll) scroll_ = nullptr;
}

}  // namespace engine
