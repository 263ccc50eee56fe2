#include "game/menus/settings_panel.h"

#include "engine/core/node.h"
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
    PlayDataSP::instance->ToggleSetting(Setting::Haptics);
    Refresh();
}

void SettingsPanel::HintButton() {
    PlayDataSP::instance->ToggleSetting(Setting::Hint);
    Refresh();
}

void SettingsPanel::LEDsButton() {
    PlayDataSP::instance->ToggleSetting(Setting::FlipIndicator);
    Refresh();
}

void SettingsPanel::Close() { panelGO->SetActive(false); }

void SettingsPanel::Refresh() {
    const PlayerData& profile = PlayDataSP::instance->data();
    ShowFlag(profile.hapticsOn, *hapticOnGO, *hapticOffGO);
    ShowFlag(profile.hintOn, *hintOnGO, *hintOffGO);
    ShowFlag(profile.flipIndicatorOn, *lEDsOnGO, *lEDsOffGO);
}

}  // namespace game
