#pragma once

#include <cstdint>

#include "engine/core/single_instance.h"
#include "engine/ui/text.h"

namespace game {

// The coin counter of the main menu; it shows the balance as the menu opens and after a purchase.
class CoinCounterManager : public engine::SingleInstance<CoinCounterManager> {
public:
    engine::Text* counterText = nullptr;
    engine::Node* coinImgTrans = nullptr;  // where flying coins land

    std::int32_t localCoins = 0;

    void Awake() override { RegisterInstance(); }

    void Init();
    // Shows the balance less coins still to land: each lands through GainCoins.
    void AwaitCoins(std::int32_t count);
    void GainCoins(int increment);
};

}  // namespace game
