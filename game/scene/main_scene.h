#pragma once

#include "engine/core/scene.h"

namespace game::scene {

// The scene at start-up: camera, bottom blocker, the board and its manager, the canvas with the title.
void BuildMainScene(engine::Scene& scene);

}  // namespace game::scene
