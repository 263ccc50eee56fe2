#pragma once

#include "engine/core/node.h"
#include "game/interface/in_game_ui.h"
#include "game/menus/main_ui.h"

namespace game::scene {

// The ranking tab, with its manager on `managers`; the main menu's emblem goes on the ranks tab's icon.
engine::Node& BuildRankingTab(engine::Node& root, engine::Node& managers);
// Over the whole menu: the panel of a new rank.
void BuildNewRankPanel(engine::Node& root);
void SetMainMenuEmblem(MainUI& menu);
// The end-of-level panel of a won standard level, over the level.
void BuildFinalPanel(engine::Node& root, InGameUI& ui);
// The reward panel, over every screen, with its manager on `managers`.
void BuildRewardPanel(engine::Node& canvas, engine::Node& managers);
// The bonus top panel's headers, dot rows and step marks, and the bonus levels' rewards.
void BuildBonusTopPanel(engine::Node& panel, InGameUI& ui);

}  // namespace game::scene
