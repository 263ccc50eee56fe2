#include "game/menus/coin_counter_manager.h"

#include <string>

#include "game/profile/play_data_sp.h"

namespace game {

void CoinCounterManager::Init() {
    localCoins = PlayDataSP::instance->data().coins;
    counterText->text = std::to_string(localCoins);
}

}  // namespace game
