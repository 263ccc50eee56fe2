/*
 * Handles the taps that collect mission rewards and open chests. The profile is asked to pay
 * first, and its answer decides whether anything is shown. Green stars then fly to the progress
 * bar and raise the displayed count on landing, while all-time coins are handed to the reward
 * manager. Daily and weekly taps share the same code, told apart by a StarList value.
 */
#include "engine/core/node.h"
#include "game/board/ui_world_point.h"
#include "game/haptics/local_haptic_manager.h"
#include "game/interface/item_mover.h"
#include "game/menus/achievements_menu.h"
#include "game/menus/reward_manager.h"
#include "game/profile/play_data_sp.h"
#include "game/shared/saturating.h"

namespace game {

void AchievementsMenu::GetDailyReward(int index) { GetStarReward(StarList::Daily, index); }

void AchievementsMenu::GetWeeklyReward(int index) { GetStarReward(StarList::Weekly, index); }

// Paid and saved first: a second tap finds the objective collected and leaves the stars already flying alone.
void AchievementsMenu::GetStarReward(StarList list, int index) {
    LocalHapticManager::instance->ButtonPressed();
    const auto i = static_cast<std::size_t>(index);
    const std::int32_t paid = PlayDataSP::instance->CollectObjective(list, i);
    // Zero means nothing was paid, so the card stays as it is and no star is made.
    if (paid == 0) return;
    const ObjectiveCard& card = CardsOf(list)[i];
    card.activeGetButton->SetActive(false);
    card.tick->SetActive(true);
    const engine::Vec3 from = UiWorldPoint(*card.cardRewardGO, itemZ);
    const engine::Vec3 to = UiWorldPoint(*ProgressOf(list).progressStarGO, itemZ);
    const auto landed =
        list == StarList::Daily ? &AchievementsMenu::DailyGreenStarAcquired : &AchievementsMenu::WeeklyGreenStarAcquired;
    // Each star carries an increment of 1, so a payment of 3 makes three stars and the displayed
    // count climbs in three steps. They are children of tabBinTrans, so ResetBin removes those
    // still in flight.
    for (std::int32_t n = 0; n < paid; ++n) {
        engine::Node& star = scene().Instantiate(itemGreenStar, *tabBinTrans);
        star.GetComponent<ItemMover>()->Init(from, to, [this, landed](int increment) { (this->*landed)(increment); }, 1);
    }
}

void AchievementsMenu::DailyGreenStarAcquired(int increment) { GreenStarAcquired(StarList::Daily, increment); }

void AchievementsMenu::WeeklyGreenStarAcquired(int increment) { GreenStarAcquired(StarList::Weekly, increment); }

void AchievementsMenu::GreenStarAcquired(StarList list, int increment) {
    LocalHapticManager::instance->Collect();
    // Only the displayed count changes here. The profile has held the full payment since the tap,
    // so adding to it again would pay twice.
    std::int32_t& shown = LocalGreenStars(list);
    shown = SaturatingAdd(shown, increment);
    UpdateProgress(list);
}

void AchievementsMenu::GetAllTimeReward(int index) {
    LocalHapticManager::instance->ButtonPressed();
    const auto i = static_cast<std::size_t>(index);
    const std::int32_t coins = PlayDataSP::instance->CollectAllTimeTier(i);
    if (coins == 0) return;
    RewardManager::instance->FlyCoins(*allTimeCards[i].cardRewardGO, coins);
    // Collecting a tier can change the card's target and whether it is ready, so the whole list is
    // sorted and drawn again. A star list keeps its card order until it is next set up.
    SetAllTime();
}

void AchievementsMenu::DailyChestButton(int index) { ChestButton(StarList::Daily, index); }

void AchievementsMenu::WeeklyChestButton(int index) { ChestButton(StarList::Weekly, index); }

// Opened and granted before the reward panel shows it: a second tap finds the chest open.
void AchievementsMenu::ChestButton(StarList list, int index) {
    const PlayerData& profile = PlayDataSP::instance->data();
    const auto i = static_cast<std::size_t>(index);
    if (ChestOpened(profile, list, i)) return;
    // Tested against the profile's total, not the displayed count, so a chest can be opened while
    // the stars that pay for it are still flying. Short of the price, the tap only opens the
    // chest's info and the panel that goes with it.
    if (CollectedGreenStars(profile, list) < ChestGreenStars(i)) {
        ProgressOf(list).chestInfo[i]->SetActive(true);
        panelCatchTouch->SetActive(true);
        return;
    }
    PlayDataSP::instance->OpenChest(list, i);
    RewardManager::instance->ShowReward(RulesOf(list).chests[i], false);
    UpdateProgress(list);
}

void AchievementsMenu::CloseChestInfo() {
    // Both lists are cleared whichever tab is open, so no info panel is left showing when the tab
    // changes.
    for (const StarProgress* progress : {&dailyProgress, &weeklyProgress}) {
        for (engine::Node* info : progress->chestInfo) info->SetActive(false);
    }
    panelCatchTouch->SetActive(false);
}

}  // namespace game
