#pragma once

#include "engine/core/node.h"
#include "game/menus/achievements_menu.h"
#include "game/menus/main_ui.h"

namespace game::scene {

// The missions tab, with its manager on `managers`, bound to the main menu's tab 1.
engine::Node& BuildMissionsTab(engine::Node& root, engine::Node& managers, MainUI& menu);
// The chests' bubbles and the touch catcher behind them, built over the menu's bars.
void BuildChestInfos(engine::Node& root, AchievementsMenu& missions);

}  // namespace game::scene
