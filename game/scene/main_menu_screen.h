#pragma once

#include "engine/core/node.h"

namespace game::scene {

// The main menu under `canvas`: the top bar with the lives and coin counters and the settings button, the title,
// the three tabs and their bar, the refill-lives and settings panels; wired into the menu's managers, which it
// adds to `managers`. Returns the menu's root, named "MainUI".
engine::Node& BuildMainMenu(engine::Node& managers, engine::Node& canvas, engine::Node& title);

// The fade overlay and its tips, on a canvas of its own over everything.
void BuildFade(engine::Node& managers, engine::Scene& scene);

}  // namespace game::scene
