#include "game/menus/settings_panel.h"

#include "engine/core/node.h"
#include "game/profile/play_data_sp.h"

namespace game {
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
    ShowSwitches(PlayDataSP::instance->data());
}

}  // namespace game
