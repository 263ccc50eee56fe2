/*
 * Swaps the menu and in-game screens. The menu is activated before its tab is set, whereas the
 * in-game screen is initialised before it is activated.
 */
#include "game/level/ui_manager.h"

#include "engine/core/node.h"
#include "game/level/in_game_ui.h"
#include "game/menus/main_ui.h"

namespace game {

void UIManager::SetMainUI(int tab) {
    mainUI->SetActive(true);
    MainUI::instance->SetMainMenu(tab);
    inGameUI->SetActive(false);
}

void UIManager::SetInGameUI() {
    mainUI->SetActive(false);
    InGameUI::instance->Init();
    inGameUI->SetActive(true);
}

}  // namespace game
