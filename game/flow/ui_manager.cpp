/*
 * Switches between the two interface roots by setting their nodes active or inactive, and picks
 * the background colour for a level.
 */
#include "game/flow/ui_manager.h"

#include "engine/core/node.h"
#include "game/interface/in_game_ui.h"
#include "game/level/level_manager.h"
#include "game/menus/background_anim.h"
#include "game/menus/main_ui.h"

namespace game {

void UIManager::SetMainUI(ScreenIndex tab) {
    mainUI->SetActive(true);
    MainUI::instance->SetMainMenu(tab);
    inGameUI->SetActive(false);
}

void UIManager::SetInGameUI() {
    mainUI->SetActive(false);
    InGameUI::instance->Init();
    inGameUI->SetActive(true);
    // Read at the moment of the switch, so the level must already be started as standard or bonus.
    const bool bonus = LevelManager::instance->bonusLevel();
    const ScreenIndex screen = bonus ? ScreenIndex::BonusLevel : ScreenIndex::StandardLevel;
    BackgroundAnim::instance->ChangeColor(static_cast<int>(screen));
}

}  // namespace game
