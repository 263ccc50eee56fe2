#pragma once

#include "engine/core/scene.h"

namespace game::scene {

// Goal tokens, built switched off: the board switches one on for each flight.
engine::Node& BuildToken(engine::Node& parent);
engine::Node& BuildGroupToken(engine::Node& parent);

}  // namespace game::scene
