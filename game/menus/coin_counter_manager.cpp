#include "game/menus/coin_counter_manager.h"

#include <algorithm>
#include <string>

#include "game/haptics/local_haptic_manager.h"
#include "game/profile/play_data_sp.h"
#include "game/shared/saturating.h"
#include "game/shared/shown_text.h"

namespace game {

void CoinCounterManager::Init() {
    localCoins = PlayDataSP::instance->data().coins;
    SetText(*counterText, Message::Number(localCoins));
}

void CoinCounterManager::AwaitCoins(std::int32_t count) {
    localCoins = SaturatingAdd(localCoins, -count);
    SetText(*counterText, Message::Number(localCoins));
}

// The counter runs behind the balance while coins fly, never ahead: a redraw from the balance mid-flight (lives
// bought, a reward closed) has shown the coins still landing already.
void CoinCounterManager::GainCoins(int increment) {
    LocalHapticManager::instance->Collect();
    localCoins = std::min(SaturatingAdd(localCoins, increment), PlayDataSP::instance->data().coins);
    SetText(*counterText, Message::Number(localCoins));
}

}  // namespace game
