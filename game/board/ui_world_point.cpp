/*
 * Projects a UI node onto a world plane, with a fallback point when the rect, the camera or a
 * usable ray is missing.
 */
#include "game/board/ui_world_point.h"

#include <cmath>

#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/camera.h"

namespace game {

engine::Vec3 UiWorldPoint(const engine::Node& uiNode, float worldZ) {
    const auto* rect = uiNode.GetComponent<engine::RectTransform>();
    const engine::Camera* camera = engine::Camera::Main(uiNode.scene());
    if (rect == nullptr || camera == nullptr) return {0, 0, worldZ};
    const engine::Rect drawn = rect->DrawnRect();
    const engine::Ray ray = camera->ScreenPointToRay({drawn.x + drawn.width * 0.5f, drawn.y + drawn.height * 0.5f});
    if (std::abs(ray.direction.z) < 1e-6f) return {ray.origin.x, ray.origin.y, worldZ};
    // From an origin at z -10 with direction z 0.5, reaching worldZ 0 takes a ray parameter of 20.
    return ray.GetPoint((worldZ - ray.origin.z) / ray.direction.z);
}

}  // namespace game
