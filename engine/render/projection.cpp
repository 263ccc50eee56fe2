/*
 * Copies the camera's values out, so a Projection keeps the old view if the camera moves
 * afterwards.
 */
#include "engine/render/projection.h"

#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/world/camera.h"

namespace engine {

Projection Projection::Of(const Camera& camera) {
    return {camera.WorldToCamera(), camera.FocalLength(), camera.scene().screenSize * 0.5f, camera.nearClip,
            camera.node().WorldPosition()};
}

}  // namespace engine
