/*
 * Flips one profile setting, then answers the press with haptics.
 */
#include "game/interface/setting_switches.h"

#include "game/haptics/local_haptic_manager.h"

namespace game {

void FlipSetting(Setting setting) {
    PlayDataSP::instance->ToggleSetting(setting);
    LocalHapticManager::instance->ButtonPressed();
}

}  // namespace game
