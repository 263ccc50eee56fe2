/*
 * Switches the main menu between its tabs and keeps the bottom bar, locks, warnings and background
 * in step. SetMainMenu prepares the shared counters and locks, then selects a tab; a press on the
 * bottom bar selects one too, if it is not locked. Both go through SetSubMenu, which clears what
 * the old tab left behind before it shows and initialises the new one.
 */
#include "game/menus/main_ui.h"

#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "game/haptics/local_haptic_manager.h"
#include "game/interface/message_manager.h"
#include "game/menus/achievements_menu.h"
#include "game/menus/background_anim.h"
#include "game/menus/coin_counter_manager.h"
#include "game/menus/home_menu.h"
#include "game/menus/life_counter.h"
#include "game/menus/ranking_menu.h"
#include "game/menus/refill_lives_panel.h"
#include "game/menus/settings_panel.h"
#include "game/profile/play_data_sp.h"

namespace game {

// The locks are read before the tab is selected, because the bar is drawn from them. The first tab
// is never locked. Resetting tab lets the same tab be initialised again when the menu returns.
void MainUI::SetMainMenu(ScreenIndex tabIndex) {
    binParent->SetActive(true);
    ResetBin();
    const PlayerData& profile = PlayDataSP::instance->data();
    lockedMenu = {false, profile.achievementsLocked, profile.rankingLocked};
    CoinCounterManager::instance->Init();
    LifeCounter::instance->Init();
    if (RankingMenu* ranking = RankingMenu::instance) ranking->SetMainMenuEmblem();
    if (AchievementsMenu* missions = AchievementsMenu::instance) missions->CheckRefTimeChange();
    tab = -1;
    SetSubMenu(static_cast<int>(tabIndex), false);
}

void MainUI::BottomButton(int tabIndex) {
    LocalHapticManager::instance->ButtonPressed();
    const auto i = static_cast<std::size_t>(tabIndex);
    // A locked tab answers with its message and the current tab stays. On a screen 1920 high with
    // an offset of 200, the message stands at 200 - 960 = -760 from the centre.
    if (lockedMenu[i]) {
        // The message line is placed from the screen's centre; the tab bar stands on its bottom edge.
        MessageManager::instance->ShowMessage(lockedMenuMessage[i],
                                              lockedMenuMessageAbove - scene().screenSize.y * 0.5f);
        return;
    }
    SetSubMenu(tabIndex, true);
}

void MainUI::ExitMainMenu() {
    titleGO->SetActive(false);
    ResetBin();
    binParent->SetActive(false);  // the menu's items stand still while it is away
}

// Replacing the container drops all items in it at once, and mainBin points to a usable one
// afterwards.
void MainUI::ResetBin() {
    if (mainBin != nullptr) mainBin->Destroy();
    mainBin = &binParent->CreateChild("MainBin");
    mainBin->layer = binParent->layer;
}

void MainUI::ShowMoreLivesPanel() { RefillLivesPanel::instance->Show(); }

void MainUI::SettingsButton() {
    LocalHapticManager::instance->ButtonPressed();
    SettingsPanel::instance->Show();
}

// Selecting the tab already open does nothing, so its sequences and items go on undisturbed.
void MainUI::SetSubMenu(int tabIndex, bool animateBottomButton) {
    if (tabIndex == tab) return;
    HomeMenu::instance->ResetBin();
    if (AchievementsMenu* missions = AchievementsMenu::instance) {
        missions->ResetBin();
        missions->CloseChestInfo();  // the bubbles stand over the whole menu, not inside the tab
    }
    // Checked before the new tab is initialised, as that may use up what a warning is about. The
    // loop below then turns off the chosen tab's marker, which this call may have just lit.
    CheckBottomButtonsWarning();
    tab = tabIndex;
    const bool home = tab == static_cast<int>(ScreenIndex::Home);
    titleGO->SetActive(home);
    yellowStarCounter->SetActive(home);
    for (std::size_t i = 0; i < kTabCount; ++i) {
        const bool chosen = static_cast<int>(i) == tab;
        menusGO[i]->SetActive(chosen);
        if (!chosen) continue;
        if (initSubMenus[i]) initSubMenus[i]();
        bottomButtonWarning[i]->SetActive(false);
    }
    SetBottomButtons(animateBottomButton);
    BackgroundAnim::instance->ChangeColor(tab);
}

void MainUI::CheckBottomButtonsWarning() {
    for (std::size_t i = 0; i < kTabCount; ++i) {
        // The first test guards the call: calling an empty std::function throws.
        const bool warning = checkForWarning[i] && checkForWarning[i]();
        bottomButtonWarning[i]->SetActive(warning && !lockedMenu[i]);
        lockSymbol[i]->SetActive(lockedMenu[i]);
    }
}

void MainUI::SetBottomButtons(bool animate) {
    for (std::size_t i = 0; i < kTabCount; ++i) {
        const bool chosen = static_cast<int>(i) == tab;
        if (chosen) {
            // Start time 0 plays the pop from its beginning; 1 jumps to its end, so a menu that
            // has just opened shows the button already raised.
            buttonsAnim[i]->Play("mainmenu_bottombuttons_pop", 0, animate ? 0.0f : 1.0f);
        } else {
            buttonsAnim[i]->Play("mainmenu_bottombuttons_idle");
        }
        buttonsTextGO[i]->SetActive(chosen);
    }
}

}  // namespace game
