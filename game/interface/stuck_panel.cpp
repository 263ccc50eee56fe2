#include "game/interface/stuck_panel.h"

#include "game/board/board_manager.h"
#include "game/level/level_manager.h"

namespace game {

void StuckPanel::Show() {
    LevelManager::instance->EndGame();
    Open();
}

// A plain tap is refused on this board, and the check after it brings the panel back.
void StuckPanel::ButtonLetMeCheck() {
    if (!AcceptPress(*buttonLetMeCheckRect)) return;
    ActAfterDelay([] {
        LevelManager::instance->ResumeGame();
        BoardManager::instance->ForceActionEnabled();
    });
}

}  // namespace game
