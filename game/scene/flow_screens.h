#pragma once

#include "engine/core/node.h"

namespace game::scene {

// The background, the two interface roots and the message line under the canvas, the fade over everything, and
// the managers that drive them (bumps, screen adaptation, flow), wired to each other, created after the profile,
// the level state and the board they listen to.
void BuildFlow(engine::Node& managers, engine::Node& canvas, engine::Node& title);

}  // namespace game::scene
