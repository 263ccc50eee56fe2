#pragma once

#include "engine/core/node.h"

namespace game::scene {

// The shower behind the home tab.
void BuildHomeDecor(engine::Node& homeTab);
// Two stones turning beside a tab's heading.
void BuildTurningStones(engine::Node& heading, const char* name);

}  // namespace game::scene
