#pragma once

#include "engine/core/node.h"

namespace game::scene {

// The shower behind the home tab.
void BuildHomeDecor(engine::Node& homeTab);

}  // namespace game::scene
