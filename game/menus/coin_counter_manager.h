#pragma once

#include <cstdint>

#include "engine/core/single_instance.h"
#include "engine/ui/text.h"

namespace game {

// The coin counter of the main menu; it shows the balance as the menu opens and after a purchase.
class CoinCounterManager : public engine::SingleInstance<CoinCounterManager> {
public:
    // Set in the scene.
    engine::Text* counterText = nullptr;

    std::int32_t localCoins = 0;

    void Awake() override { RegisterInstance(); }

    void Init();
};

}  // namespace game
