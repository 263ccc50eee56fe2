#pragma once

#include "engine/core/node.h"
#include "game/interface/in_game_ui.h"

namespace game::scene {

// The level's settings button, among the level's controls.
void BuildSettingsButton(engine::Node& root, InGameUI& ui);
// The settings panel with its rules page, over everything of the level screen's `root`.
void BuildSettingsInGame(engine::Node& root, InGameUI& ui);

}  // namespace game::scene
