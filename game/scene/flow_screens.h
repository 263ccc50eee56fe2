#pragma once

#include "engine/core/node.h"

namespace game::scene {

// The two interface roots and the message line under the canvas, and the managers that drive them, wired
// to each other. The profile manager is created first, so it has loaded before anything reads it.
void BuildFlow(engine::Node& managers, engine::Node& canvas, engine::Node& title);

}  // namespace game::scene
