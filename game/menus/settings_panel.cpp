#include "game/menus/settings_panel.h"

#include "engine/core/node.h"
#include "game/haptics/local_haptic_manager.h"
#include "game/profile/play_data_sp.h"

namespace game {
namespace {

void ShowFlag(bool on, engine::Node& onGO, engine::Node& offGO) {
    onGO.SetActive(on);
    offGO.SetActive(!on);
}

}  // namespace

void SettingsPanel::Show() {
    Refresh();
    panelGO->SetActive(true);
}

void SettingsPanel::HapticButton() {
    LocalHapticManager::instance->ButtonPressed();
    PlayDataSP::instance->ToggleSetting(Setting::Haptics);
    Refresh();
}

void SettingsPanel::SoundButton() {
    LocalHapticManager::instance->ButtonPressed();
    PlayDataSP::instance->ToggleSetting(Setting::Sound);
    Refresh();
}

void SettingsPanel::HintButton() {
    LocalHapticManager::instance->ButtonPressed();
    PlayDataSP::instance->ToggleSetting(Setting::Hint);
    Refresh();
}

void SettingsPanel::LEDsButton() {
    LocalHapticManager::instance->ButtonPressed();
    PlayDataSP::instance->ToggleSetting(Setting::FlipIndicator);
    Refresh();
}

void SettingsPanel::Close() {
    LocalHapticManager::instance->PanelClosed();
    panelGO->SetActive(false);
}

void SettingsPanel::Refresh() {
    const PlayerData& profile = PlayDataSP::instance->data();
    ShowFlag(profile.hapticsOn, *hapticOnGO, *hapticOffGO);
    ShowFlag(profile.soundOn, *soundOnGO, *soundOffGO);
    ShowFlag(profile.hintOn, *hintOnGO, *hintOffGO);
    ShowFlag(profile.flipIndicatorOn, *lEDsOnGO, *lEDsOffGO);
}

}  // namespace game
