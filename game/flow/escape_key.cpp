#include "game/flow/escape_key.h"

#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "game/flow/ui_manager.h"
#include "game/interface/in_game_ui.h"
#include "game/interface/leave_confirm_panel.h"
#include "game/interface/settings_in_game_panel.h"
#include "game/menus/achievements_menu.h"
#include "game/menus/fade_manager.h"
#include "game/menus/language_chooser.h"
#include "game/menus/main_ui.h"
#include "game/menus/ranking_menu.h"
#include "game/menus/refill_lives_panel.h"
#include "game/menus/reward_manager.h"
#include "game/menus/settings_panel.h"
#include "game/tutorial/tuto_manager.h"

namespace game {

// From the top of what is drawn down: the fade's overlay over everything, the reward panel over both screens,
// then the screen shown.
void EscapeKey::Update(float) {
    if (!scene().input.GetKeyDown(engine::Key::Escape)) return;
    // The overlay takes every tap while it shows; only a tip waits for one.
    if (FadeManager& fade = *FadeManager::instance; fade.canvasGO->activeSelf()) {
        fade.ClickOnPanel();
    } else if (RewardManager& reward = *RewardManager::instance; reward.panelGO->activeSelf()) {
        reward.Close();
    } else if (UIManager::instance->inGameUI->activeSelf()) {
        CloseLevelPanel();
    } else {
        CloseMenuPanel();
    }
}

void EscapeKey::CloseLevelPanel() {
    InGameUI& ui = *InGameUI::instance;
    SettingsInGamePanel& settings = *ui.settingsPanel;
    TutoManager& lesson = *TutoManager::instance;
    if (ui.leaveConfirmPanel->IsOpen()) {
        ui.leaveConfirmPanel->ButtonStay();
    } else if (settings.rulesGO->activeInHierarchy()) {
        settings.CloseRules();
    } else if (settings.node().activeSelf()) {
        settings.Close();
    } else if (lesson.panelCatchTouch->activeInHierarchy()) {
        lesson.CatchPanelTouch();
    } else if (ui.settingsButtonGO->activeInHierarchy()) {
        // It opens only while the board waits for a tap, so never over the level's end panels.
        ui.ShowInGameSettings();
    }
}

void EscapeKey::CloseMenuPanel() {
    MainUI& menu = *MainUI::instance;
    if (RankingMenu* ranking = RankingMenu::instance; ranking != nullptr && ranking->newRankUnlockedPanel->activeSelf()) {
        ranking->CloseNewRankUnlockedPanel();
    } else if (menu.moreLivesPanel->activeInHierarchy()) {
        RefillLivesPanel::instance->ClosePanel();
    } else if (LanguageChooser* chooser = LanguageChooser::instance; chooser != nullptr && chooser->panelGO->activeSelf()) {
        chooser->Close();
    } else if (menu.settingsPanel->activeInHierarchy()) {
        SettingsPanel::instance->Close();
    } else if (AchievementsMenu* missions = AchievementsMenu::instance) {
        missions->CloseChestInfo();
    }
}

}  // namespace game
