#include "game/board/board_manager.h"
#include "game/haptics/haptic_manager.h"
#include "game/interface/in_game_ui.h"
#include "game/interface/settings_in_game_panel.h"
#include "game/level/level_manager.h"
#include "game/profile/play_data_sp.h"

namespace game {

// Never while a move resolves, before the top panel has risen or after the level's end: the board's open input
// says the level waits for the player.
void InGameUI::ShowInGameSettings() {
    LevelManager& level = *LevelManager::instance;
    BoardManager& board = *BoardManager::instance;
    if (!level.gameRunning || !board.isActionEnabled()) return;
    HapticManager::instance->Light();
    settingsPanel->Show();
    level.EndGame();
    level.DeselectBoosters();
    board.HideHint();
}

void InGameUI::FlipIndicatorStatusChange() { flipGaugeGO->SetActive(PlayDataSP::instance->data().flipIndicatorOn); }

}  // namespace game
