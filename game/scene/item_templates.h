#pragma once

#include "engine/core/scene.h"

namespace game::scene {

// A flying yellow star, sent on its way by the one who makes it.
engine::Node& BuildItemYellowStar(engine::Node& parent);
// A flying coin, gold like the star, on the same flight.
engine::Node& BuildItemCoin(engine::Node& parent);
// A mission's flying green star, on the same flight.
engine::Node& BuildItemGreenStar(engine::Node& parent);
// The win's burst over the board, built switched off: it plays when switched on.
engine::Node& BuildWinParticles(engine::Node& parent);

}  // namespace game::scene
