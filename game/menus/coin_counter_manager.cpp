#include "game/menus/coin_counter_manager.h"

#include <string>

#include "game/haptics/local_haptic_manager.h"
#include "game/profile/play_data_sp.h"
#include "game/shared/saturating.h"

namespace game {

void CoinCounterManager::Init() {
    localCoins = PlayDataSP::instance->data().coins;
    counterText->text = std::to_string(localCoins);
}

void CoinCounterManager::AwaitCoins(std::int32_t count) {
    localCoins = SaturatingAdd(localCoins, -count);
    counterText->text = std::to_string(localCoins);
}

void CoinCounterManager::GainCoins(int increment) {
    LocalHapticManager::instance->Collect();
    localCoins = SaturatingAdd(localCoins, increment);
    counterText->text = std::to_string(localCoins);
}

}  // namespace game
