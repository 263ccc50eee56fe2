/*
 * Takes the player from the refill button to a delayed purchase. RefillLives checks the coins and
 * the lives at once, then starts a sequence that waits, raises the purchase event and refreshes
 * what shows the result. buttonAlreadyPressed blocks taps during that wait, and buying_ lets Show
 * tell a running purchase from a finished one.
 */
#include "game/menus/refill_lives_panel.h"

#include <string>

#include "engine/core/node.h"
#include "game/haptics/local_haptic_manager.h"
#include "game/interface/animation_manager.h"
#include "game/interface/message_manager.h"
#include "game/menus/coin_counter_manager.h"
#include "game/menus/life_counter.h"
#include "game/menus/main_ui.h"
#include "game/profile/play_data_sp.h"
#include "game/rules/prices.h"
#include "game/shared/shown_text.h"

namespace game {

// Reopened while a purchase waits out its delay, the panel lets the purchase complete and takes no second one.
void RefillLivesPanel::Show() {
    const bool buying = IsSequenceRunning(buying_);
    // Ends a HideAfterDelay still waiting, which would otherwise close the panel just reopened.
    if (!buying) StopAllSequences();
    SetText(*coinsTxt, Message::Number(PlayDataSP::instance->data().coins));
    SetText(*priceTxt, Message::Number(kLivesRefillPrice));
    buttonAlreadyPressed = buying;
    panelGO->SetActive(true);
}

void RefillLivesPanel::RefillLives() {
    if (buttonAlreadyPressed) return;
    LocalHapticManager::instance->ButtonPressed();
    AnimationManager::instance->ButtonBump(*buttonRect);
    const PlayerData& profile = PlayDataSP::instance->data();
    if (profile.coins < kLivesRefillPrice) {
        MessageManager::instance->ShowMessage(Tr("Not enough coins!"), messageHeight);
        return;
    }
    // With full lives there is nothing to sell: the panel closes after the same delay and no coins
    // are asked for.
    if (profile.lives == kMaxLives) {
        StartSequence(HideAfterDelay());
        return;
    }
    // Set before the wait begins, so a second tap returns at the top. It stays set until Show runs
    // with no purchase under way.
    buttonAlreadyPressed = true;
    buying_ = StartSequence(BuyAfterDelay());
}

// A purchase already under way still completes: the player pressed buy.
void RefillLivesPanel::ClosePanel() {
    LocalHapticManager::instance->PanelClosed();
    panelGO->SetActive(false);
}

engine::Sequence RefillLivesPanel::HideAfterDelay() {
    co_await engine::Wait(actionDelay);
    panelGO->SetActive(false);
}

engine::Sequence RefillLivesPanel::BuyAfterDelay() {
    co_await engine::Wait(actionDelay);
    // Raised before the counters refresh, since its handler is what changes the coins and lives
    // they show.
    buyRequested.Raise();
    LifeCounter::instance->Init();
    CoinCounterManager::instance->Init();
    MainUI& menu = *MainUI::instance;
    const auto missions = static_cast<std::size_t>(ScreenIndex::Missions);
    // The missions screen is rebuilt only while it is the open tab, and only if its init function
    // has been set.
    if (menu.tab == static_cast<int>(missions) && menu.initSubMenus[missions]) menu.initSubMenus[missions]();
    panelGO->SetActive(false);
}

}  // namespace game
