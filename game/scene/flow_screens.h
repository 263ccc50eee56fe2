#pragma once

#include "engine/core/node.h"

namespace game::scene {

// The two interface roots and the message line under the canvas, and the managers that drive them, wired
// to each other, created after the profile, the level state and the board they listen to.
void BuildFlow(engine::Node& managers, engine::Node& canvas, engine::Node& title);

}  // namespace game::scene
