#include "engine/ui/focus_ring.h"

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/keyboard_focus.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void FocusRing::LateUpdate(float) {
    const KeyboardFocus* focus = scene().FindSystem<KeyboardFocus>();
    const Button* button = focus != nullptr ? focus->focused() : nullptr;
    const RectTransform* target = button != nullptr ? button->node().GetComponent<RectTransform>() : nullptr;
    ringGO->SetActive(target != nullptr);
    if (target == nullptr) return;
    const Rect r = target->DrawnRect();
    auto* ring = ringGO->GetComponent<RectTransform>();
    ring->anchorMin = ring->anchorMax = ring->pivot = {0, 0};
    ring->anchoredPosition = {r.x - margin, r.y - margin};
    ring->sizeDelta = {r.width + 2 * margin, r.height + 2 * margin};
}

}  // namespace engine
