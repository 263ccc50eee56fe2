#pragma once

#include "engine/core/single_instance.h"
#include "game/shared/level_types.h"

namespace game {

// Shows exactly one of the two interface roots: the main menu or the in-game interface.
class UIManager : public engine::SingleInstance<UIManager> {
public:
    engine::Node* mainUI = nullptr;
    engine::Node* inGameUI = nullptr;

    void Awake() override { RegisterInstance(); }

    void SetMainUI(ScreenIndex tab);
    void SetInGameUI();
};

}  // namespace game
