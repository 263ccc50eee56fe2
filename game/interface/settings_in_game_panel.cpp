#include "game/interface/settings_in_game_panel.h"

#include "game/board/board_manager.h"
#include "game/haptics/local_haptic_manager.h"
#include "game/interface/in_game_ui.h"
#include "game/level/level_manager.h"
#include "game/profile/play_data_sp.h"

namespace game {
void SettingsInGamePanel::Show() {
    LayOutRows(scene());
    SetPanel();
    Open();
}

void SettingsInGamePanel::HapticButton() {
    FlipSetting(Setting::Haptics);
    SetPanel();
}

void SettingsInGamePanel::SoundButton() {
    FlipSound();
    SetPanel();
}

// Switched on, the hint shows at once; switched off, the shaking stone stops.
void SettingsInGamePanel::HintButton() {
    FlipSetting(Setting::Hint);
    SetPanel();
    BoardManager::instance->HintStatusChange();
}

void SettingsInGamePanel::LEDsButton() {
    FlipSetting(Setting::FlipIndicator);
    SetPanel();
    InGameUI::instance->FlipIndicatorStatusChange();
}

void SettingsInGamePanel::PointerPreviewButton() {
    FlipDeviceSetting(DeviceSetting::PointerPreview);
    SetPanel();
}

// The board's stones follow the switch by themselves; the goals above the board are shown again.
void SettingsInGamePanel::SymbolsButton() {
    FlipDeviceSetting(DeviceSetting::Symbols);
    SetPanel();
    InGameUI::instance->goalCounters.ShowSymbols();
}

void SettingsInGamePanel::LessMotionButton() {
    FlipDeviceSetting(DeviceSetting::LessMotion);
    SetPanel();
}

void SettingsInGamePanel::OpenRules() {
    LocalHapticManager::instance->ButtonPressed();
    rulesGO->SetActive(true);
}

void SettingsInGamePanel::CloseRules() {
    LocalHapticManager::instance->PanelClosed();
    rulesGO->SetActive(false);
}

// The board's input is still open from before the pause, so play goes on at once.
void SettingsInGamePanel::Close() {
    LocalHapticManager::instance->PanelClosed();
    LevelManager::instance->ResumeGame();
    node().SetActive(false);
}

void SettingsInGamePanel::SetPanel() {
    rulesGO->SetActive(false);
    ShowSwitches(PlayDataSP::instance->data());
}

}  // namespace game
