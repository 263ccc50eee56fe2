/*
 * Moves the node along its path by elapsed time, then disables and destroys it and calls the
 * receiver.
 */
#include "game/menus/flying_item.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/ui/rect_transform.h"

namespace game {

void FlyingItem::Start() { Place(); }

void FlyingItem::Update(float dt) {
    elapsed_ += dt;
    if (elapsed_ < duration) {
        Place();
        return;
    }
    enabled = false;
    node().Destroy();
    if (onArrival) onArrival();
}

void FlyingItem::Place() const {
    // A zero duration counts as finished, which avoids dividing by zero.
    const float t = duration > 0 ? std::clamp(elapsed_ / duration, 0.0f, 1.0f) : 1.0f;
    // A quarter of the way through the time, the picture has covered about 0.16 of the line and
    // stands at 0.75 of the arc's height.
    const float eased = t * t * (3 - 2 * t);
    const engine::Vec2 along = from + (to - from) * eased;
    auto* rect = node().GetComponent<engine::RectTransform>();
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->anchoredPosition = {along.x, along.y + arcHeight * 4 * t * (1 - t)};
}

}  // namespace game
