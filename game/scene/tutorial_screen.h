#pragma once

#include "engine/core/node.h"

namespace game::scene {

// The lesson's canvas under the level screen's `root`, the mask in the world, and the manager that drives them.
void BuildTutorial(engine::Node& root, engine::Node& managers);

}  // namespace game::scene
