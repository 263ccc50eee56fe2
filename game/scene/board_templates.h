#pragma once

#include "engine/core/scene.h"

namespace game::scene {

// The board's node templates. Effects are built switched off: they play when the board activates them.
engine::Node& BuildPawn(engine::Node& parent);
engine::Node& BuildTouchTile(engine::Node& parent);
engine::Node& BuildHalo(engine::Node& parent);
engine::Node& BuildExplosion(engine::Node& parent);

}  // namespace game::scene
