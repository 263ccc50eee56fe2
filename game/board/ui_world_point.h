#pragma once

#include "engine/core/math.h"
#include "engine/core/node.h"

namespace game {

// Where a UI node appears in the world at depth `worldZ`: the main camera's ray through the centre of its drawn
// rect, met with that plane. World items fly to interface targets through it.
engine::Vec3 UiWorldPoint(const engine::Node& uiNode, float worldZ);

}  // namespace game
