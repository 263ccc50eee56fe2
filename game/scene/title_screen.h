#pragma once

#include "engine/core/node.h"

namespace game::scene {

// The title's interface node under the canvas, which places it and shows it, and its pawns in the world.
engine::Node& BuildTitle(engine::Node& canvas, engine::Node& managers);

}  // namespace game::scene
