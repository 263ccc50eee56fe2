#include "game/menus/settings_panel.h"

#include "engine/core/node.h"
#include "game/haptics/local_haptic_manager.h"
#include "game/profile/play_data_sp.h"

namespace game {
void SettingsPanel::Show() {
    LayOutRows(scene());
    Refresh();
    panelGO->SetActive(true);
}

void SettingsPanel::HapticButton() {
    FlipSetting(Setting::Haptics);
    Refresh();
}

void SettingsPanel::SoundButton() {
    FlipSound();
    Refresh();
}

void SettingsPanel::HintButton() {
    FlipSetting(Setting::Hint);
    Refresh();
}

void SettingsPanel::LEDsButton() {
    FlipSetting(Setting::FlipIndicator);
    Refresh();
}

void SettingsPanel::PointerPreviewButton() {
    FlipPointerPreview();
    Refresh();
}

void SettingsPanel::Close() {
    LocalHapticManager::instance->PanelClosed();
    panelGO->SetActive(false);
}

void SettingsPanel::Refresh() {
    ShowSwitches(PlayDataSP::instance->data());
}

}  // namespace game
