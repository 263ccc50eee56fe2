/*
 * Plays a tone for each haptic pulse and chain step by listening to the two haptic managers. Both
 * must have registered before this Awake runs, because a manager absent then is never subscribed
 * to later and its sounds stay silent.
 */
#include "game/haptics/sound_manager.h"

#include "engine/core/scene.h"
#include "engine/platform/platform_services.h"
#include "game/haptics/local_haptic_manager.h"
#include "game/profile/play_data_sp.h"

namespace game {

void SoundManager::Awake() {
    if (!RegisterInstance()) return;
    if (HapticManager* haptics = HapticManager::instance) {
        subscriptions_.push_back(haptics->pulsed.Subscribe(
            [this](HapticIntensity intensity) { Play(pulseSounds[static_cast<std::size_t>(intensity)]); }));
    }
    if (LocalHapticManager* events = LocalHapticManager::instance) {
        subscriptions_.push_back(events->propagated.Subscribe([this] { Play(chainStepSound); }));
    }
}

void SoundManager::Play(engine::ToneSound& sound) {
    const engine::Platform* platform = scene().GetSystem<engine::PlatformServices>().platform;
    if (platform == nullptr || platform->audio == nullptr) return;
    // Checked at each sound, so a changed setting or a hidden window counts from the next one. The
    // profile is read without a null check and must exist before the first pulse.
    if (!PlayDataSP::instance->data().soundOn || !scene().shown) return;
    platform->audio->Play(sound.Get());
}

// A run with no audio output at all (a test, a picture) shows the switch as a machine with a device would.
bool SoundManager::HasDevice() const {
    const engine::Platform* platform = scene().GetSystem<engine::PlatformServices>().platform;
    return platform == nullptr || platform->audio == nullptr || platform->audio->HasDevice();
}

}  // namespace game
