#pragma once

#include "engine/core/node.h"
#include "game/interface/in_game_ui.h"

namespace game::scene {

// The level screen under `canvas`, wired into `ui`; returns its root, named "InGameUI".
engine::Node& BuildInGame(engine::Node& canvas, InGameUI& ui);

}  // namespace game::scene
