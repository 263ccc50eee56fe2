#pragma once

#include "engine/core/math.h"
#include "engine/core/node.h"

namespace game {

// One frame of a flight leg: the node moves straight toward the target by speed * dt, landing exactly on it when
// that close. True once it has reached the target.
bool StepTowards(engine::Node& node, engine::Vec3 target, float speed, float dt);

}  // namespace game
