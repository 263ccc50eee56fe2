/*
 * Slides a board point along the camera's ray to depth z, or straight there when no main camera
 * exists.
 */
#include "game/board/board_cover.h"

#include "engine/world/camera.h"

namespace game {

Cover InFrontOf(engine::Scene& scene, engine::Vec3 boardPoint, float z) {
    const engine::Camera* camera = engine::Camera::Main(scene);
    if (camera == nullptr) return {{boardPoint.x, boardPoint.y, z}, 1};
    const engine::Vec3 eye = camera->node().WorldPosition();
    // With the eye at z -10, the point at 0 and z at -5, this gives 0.5.
    const float scale = (z - eye.z) / (boardPoint.z - eye.z);
    return {eye + (boardPoint - eye) * scale, scale};
}

}  // namespace game
