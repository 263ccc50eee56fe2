#include "game/interface/settings_in_game_panel.h"

#include "game/board/board_manager.h"
#include "game/interface/in_game_ui.h"
#include "game/level/level_manager.h"
#include "game/profile/play_data_sp.h"

namespace game {
void SettingsInGamePanel::Show() {
    SetPanel();
    Open();
}

void SettingsInGamePanel::HapticButton() {
    PlayDataSP::instance->ToggleSetting(Setting::Haptics);
    SetPanel();
}

// Switched on, the hint shows at once; switched off, the shaking stone stops.
void SettingsInGamePanel::HintButton() {
    PlayDataSP::instance->ToggleSetting(Setting::Hint);
    SetPanel();
    BoardManager::instance->HintStatusChange();
}

void SettingsInGamePanel::LEDsButton() {
    PlayDataSP::instance->ToggleSetting(Setting::FlipIndicator);
    SetPanel();
    InGameUI::instance->FlipIndicatorStatusChange();
}

void SettingsInGamePanel::OpenRules() { rulesGO->SetActive(true); }

void SettingsInGamePanel::CloseRules() { rulesGO->SetActive(false); }

// The board's input is still open from before the pause, so play goes on at once.
void SettingsInGamePanel::Close() {
    LevelManager::instance->ResumeGame();
    node().SetActive(false);
}

void SettingsInGamePanel::SetPanel() {
    rulesGO->SetActive(false);
    ShowSwitches(PlayDataSP::instance->data());
}

}  // namespace game
