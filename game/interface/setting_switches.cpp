#include "game/interface/setting_switches.h"

#include "engine/ui/text.h"
#include "game/haptics/local_haptic_manager.h"
#include "game/haptics/sound_manager.h"

namespace game {
namespace {

bool SoundDevice() { return SoundManager::instance == nullptr || SoundManager::instance->HasDevice(); }

}  // namespace

void SettingSwitches::ShowSwitches(const PlayerData& profile) const {
    const auto show = [](bool on, engine::Node* onGO, engine::Node* offGO) {
        onGO->SetActive(on);
        offGO->SetActive(!on);
    };
    const bool device = SoundDevice();
    show(profile.hapticsOn, hapticOnGO, hapticOffGO);
    show(profile.soundOn && device, soundOnGO, soundOffGO);
    show(profile.hintOn, hintOnGO, hintOffGO);
    show(profile.flipIndicatorOn, lEDsOnGO, lEDsOffGO);
    if (auto* label = soundOnGO->parent()->Find("Label")->GetComponent<engine::Text>()) {
        label->text = device ? "Sound" : "No sound device";
    }
}

void FlipSetting(Setting setting) {
    PlayDataSP::instance->ToggleSetting(setting);
    LocalHapticManager::instance->ButtonPressed();
}

void FlipSound() {
    if (SoundDevice()) {
        FlipSetting(Setting::Sound);
    } else {
        LocalHapticManager::instance->ButtonPressed();
    }
}

}  // namespace game
