#pragma once

#include "engine/ui/text.h"
#include "game/interface/goal_counter_slots.h"
#include "game/interface/level_panel.h"

namespace game {

// Out of moves with goals left: the goals as they stand, and three more moves for coins or the exit.
class ContinuePanel : public LevelPanel {
public:
    engine::Text* coinsTxt = nullptr;
    engine::Node* buttonContinueCoinsRect = nullptr;
    GoalCounterSlots goalCounters;

    engine::Event<> continueRequested;  // the coins are there: the flow charges them

    void Show();
    void ButtonContinueCoins();
};

}  // namespace game
