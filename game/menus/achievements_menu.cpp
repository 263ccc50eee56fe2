/*
 * Opens the missions tab and switches between its three lists. Init and TopButton both empty the
 * item container, run the profile's day change and then call SetSubMenu, which shows the chosen
 * list and fills it from the profile. The order matters, because readiness and card contents must
 * be read after the day change. The tab index selects the same entry in each of the per-list
 * arrays.
 */
#include "game/menus/achievements_menu.h"

#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "game/haptics/local_haptic_manager.h"
#include "game/profile/mission_day.h"
#include "game/profile/play_data_sp.h"

namespace game {
namespace {

constexpr int kDailyTab = 0, kWeeklyTab = 1, kAllTimeTab = 2;

}  // namespace

// Items still flying from an earlier showing would land on counts just read from the profile and count twice,
// so every showing starts with an empty container.
void AchievementsMenu::Init() {
    ResetBin();
    tab = kDailyTab;
    CheckRefTimeChange();
    // Opens on the first list with something to collect, looking at all-time, then weekly, then
    // daily. Daily is also the choice when nothing is ready.
    tab = CheckAllTime() ? kAllTimeTab : CheckWeekly() ? kWeeklyTab : kDailyTab;
    SetSubMenu(false);
}

void AchievementsMenu::ResetBin() {
    StopAllSequences();
    // Null only before the first reset. Destroying the container takes the flying items with it,
    // and the new one copies the parent's layer to be on the same layer as the rest.
    if (tabBinTrans != nullptr) tabBinTrans->Destroy();
    tabBinTrans = &binParent->CreateChild("Achievement_bin");
    tabBinTrans->layer = binParent->layer;
}

void AchievementsMenu::TopButton(int tabIndex) {
    // A tap on the open tab stops here, before ResetBin, so stars in flight still land.
    if (tabIndex == tab) return;
    ResetBin();
    tab = tabIndex;
    CheckRefTimeChange();
    LocalHapticManager::instance->ButtonPressed();
    SetSubMenu(true);
}

void AchievementsMenu::CheckRefTimeChange() { PlayDataSP::instance->RunMissionDayChange(); }

bool AchievementsMenu::CheckDaily() const { return AnythingReady(PlayDataSP::instance->data(), StarList::Daily); }

bool AchievementsMenu::CheckWeekly() const { return AnythingReady(PlayDataSP::instance->data(), StarList::Weekly); }

bool AchievementsMenu::CheckAllTime() const { return AnyAllTimeReady(PlayDataSP::instance->data()); }

// A new day marks the tab before its change has run: whatever it resets, the day's login waits.
bool AchievementsMenu::CheckMenuWarning() const {
    const PlayerData& profile = PlayDataSP::instance->data();
    return IsNewMissionDay(profile, scene().clock.Now()) || CheckDaily() || CheckWeekly() || CheckAllTime();
}

bool AchievementsMenu::CheckList(std::size_t list) const {
    // The index is that of the tab; anything other than daily or weekly is taken as all-time.
    return list == kDailyTab ? CheckDaily() : list == kWeeklyTab ? CheckWeekly() : CheckAllTime();
}

void AchievementsMenu::SetSubMenu(bool animate) {
    // All the warnings are worked out first, then the shown list's is switched off below, since
    // its ready cards are in view.
    for (std::size_t i = 0; i < kMissionListCount; ++i) topButtonWarning[i]->SetActive(CheckList(i));
    CloseChestInfo();
    for (std::size_t i = 0; i < kMissionListCount; ++i) {
        const bool shown = static_cast<int>(i) == tab;
        subMenusGO[i]->SetActive(shown);
        if (!shown) continue;
        subMenuContentRect[i]->anchoredPosition = {0, 0};
        SetUpList(i);
        topButtonWarning[i]->SetActive(false);
    }
    SetTopButtons(animate);
}

void AchievementsMenu::SetTopButtons(bool animate) {
    for (std::size_t i = 0; i < kMissionListCount; ++i) {
        const bool chosen = static_cast<int>(i) == tab;
        if (chosen) {
            // Init passes false and TopButton true, so the pop is played from 0 only after a tap;
            // on opening it is given 1 instead.
            buttonsAnim[i]->Play("achievements_topbuttons_pop", 0, animate ? 0.0f : 1.0f);
        } else {
            buttonsAnim[i]->Play("achievements_topbuttons_idle");
        }
        buttonsImgTop[i]->color = buttonTopColor[chosen ? 1 : 0];
        buttonsImgBottom[i]->color = buttonBottomColor[chosen ? 1 : 0];
    }
}

void AchievementsMenu::SetUpList(std::size_t list) {
    if (list == kDailyTab) {
        SetStarList(StarList::Daily);
    } else if (list == kWeeklyTab) {
        SetStarList(StarList::Weekly);
    } else {
        SetAllTime();
    }
}

}  // namespace game
