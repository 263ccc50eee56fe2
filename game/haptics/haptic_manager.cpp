/*
 * Sends each named pulse to its listeners first and then, if the profile allows, to the hardware
 * or the analytics sink. InitVibration has to run before the Android route can vibrate.
 */
#include "game/haptics/haptic_manager.h"

#include "engine/core/scene.h"
#include "engine/platform/platform_services.h"
#include "game/profile/play_data_sp.h"

namespace game {

engine::Platform* HapticManager::PlatformOf() const {
    return scene().GetSystem<engine::PlatformServices>().platform;
}

void HapticManager::InitVibration() {
    if (!vibration_) vibration_.emplace(PlatformOf());
    vibration_->Init();
}

// The platform's own vibrator answers afresh each time. The Android answer is kept, but only once
// vibration_ exists, so an early false is not remembered.
bool HapticManager::HasVibrator() {
    const engine::Platform* platform = PlatformOf();
    if (platform != nullptr && platform->vibrator != nullptr) return platform->vibrator->Present();
    if (!vibration_) return false;
    if (!hasVibrator_) hasVibrator_ = vibration_->HasVibrator();
    return *hasVibrator_;
}

void HapticManager::Pulse(HapticIntensity intensity) {
    // Raised ahead of the setting check, so listeners hear of pulses the player has switched off.
    pulsed.Raise(intensity);
    if (!PlayDataSP::instance->data().hapticsOn) return;
    // The enum value is the table index: Medium is 2, which gives 30 milliseconds.
    const HapticPulse& pulse = kHapticPulses[static_cast<std::size_t>(intensity)];
    if (vibration_) vibration_->Vibrate(pulse.milliseconds);
    engine::Platform* platform = PlatformOf();
    if (platform != nullptr && platform->vibrator != nullptr) platform->vibrator->Vibrate(pulse.milliseconds);
    if (platform != nullptr && !platform->isMobile) {
        platform->analytics.Send({kHapticEvent, {{"intensity", std::string(pulse.name)},
                                                 {"milliseconds", pulse.milliseconds}}});
    }
}

}  // namespace game
