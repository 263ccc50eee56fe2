#pragma once

#include "game/interface/level_panel.h"

namespace game {

// No move is possible: the player may look at the board for a booster move, or exit.
class StuckPanel : public LevelPanel {
public:
    engine::Node* buttonLetMeCheckRect = nullptr;

    void Show();
    void ButtonLetMeCheck();
};

}  // namespace game
