/*
 * Each LateUpdate asks KeyboardFocus for the focused button afresh, then places the shared ring
 * round it or shows the button's own mark.
 */
#include "engine/ui/focus_ring.h"

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/keyboard_focus.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

const Button* Focused(Scene& scene) {
    const KeyboardFocus* focus = scene.FindSystem<KeyboardFocus>();
    return focus != nullptr ? focus->focused() : nullptr;
}

}  // namespace

void FocusRing::LateUpdate(float) {
    const Button* button = Focused(scene());
    // Having the component is enough, even a disabled one, to keep the shared ring away.
    const bool ownMark = button != nullptr && button->node().GetComponent<FocusMark>() != nullptr;
    const RectTransform* target =
        button != nullptr && !ownMark ? button->node().GetComponent<RectTransform>() : nullptr;
    ringGO->SetActive(target != nullptr);
    if (target == nullptr) return;
    const Rect r = target->DrawnRect();
    auto* ring = ringGO->GetComponent<RectTransform>();
    // With anchors and pivot at zero, position is the lower-left corner: x 100, width 50, margin 4
    // give x 96, width 58.
    ring->anchorMin = ring->anchorMax = ring->pivot = {0, 0};
    ring->anchoredPosition = {r.x - margin, r.y - margin};
    ring->sizeDelta = {r.width + 2 * margin, r.height + 2 * margin};
}

void FocusMark::LateUpdate(float) {
    const Button* button = Focused(scene());
    markGO->SetActive(button != nullptr && &button->node() == &node());
}

}  // namespace engine
