#pragma once

#include "engine/core/math.h"
#include "engine/core/scene.h"

namespace game {

// Where a node at depth z covers the board point exactly, and how much smaller it must be drawn to: on the
// camera's ray through the point, nearer to the camera.
struct Cover {
    engine::Vec3 position;
    float scale;
};
Cover InFrontOf(engine::Scene& scene, engine::Vec3 boardPoint, float z);

}  // namespace game
