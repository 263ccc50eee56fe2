#include "game/menus/world_anchor.h"

#include "game/board/ui_world_point.h"

namespace game {

// The scene sets the world node after the anchor's first enabling.
void WorldAnchor::OnEnable() {
    if (world == nullptr) return;
    world->SetActive(true);
    Place();
}

void WorldAnchor::OnDisable() {
    if (world != nullptr) world->SetActive(false);
}

void WorldAnchor::LateUpdate(float) { Place(); }

void WorldAnchor::Place() {
    const engine::Vec3 at = UiWorldPoint(node(), worldZ);
    world->localPosition = {at.x, at.y, worldZ};
}

}  // namespace game
