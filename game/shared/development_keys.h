#pragma once

#include "engine/core/input.h"

namespace game {

// Every development key in one map, so no two aids answer the same key. A phone has no keyboard: these only
// serve a developer at a desktop.
struct DevelopmentKeyMap {
    engine::Key rebuildBoard;  // the board rebuilt at random
    engine::Key keepLayout;    // the layout generator keeps the layout on show
    engine::Key reloadLayout;  // ... rebuilds the board from it
    engine::Key newLayout;     // ... draws a new one
    engine::Key pawnShower;    // the home tab's decoration drops another shower
};

}  // namespace game
