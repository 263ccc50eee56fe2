#pragma once

#include "engine/core/event.h"
#include "engine/core/single_instance.h"
#include "engine/ui/text.h"

namespace game {

// Sells a full set of lives: it shows the price and the player's coins, and buys only on its button.
class RefillLivesPanel : public engine::SingleInstance<RefillLivesPanel> {
public:
    engine::Node* panelGO = nullptr;
    engine::Text* coinsTxt = nullptr;
    engine::Text* priceTxt = nullptr;
    engine::Node* buttonRect = nullptr;
    float actionDelay = 0;  // the button's bump shows before the panel goes
    float messageHeight = 0;

    bool buttonAlreadyPressed = false;

    // The flow charges the coins and fills the lives.
    engine::Event<> buyRequested;

    void Awake() override { RegisterInstance(); }

    void Show();
    void RefillLives();
    void ClosePanel();

private:
    engine::Sequence HideAfterDelay();
    engine::Sequence BuyAfterDelay();

    engine::SequenceId buying_{};
};

}  // namespace game
