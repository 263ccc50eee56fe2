#include "game/profile/play_data_sp.h"

#include "engine/core/scene.h"
#include "game/profile/mission_counts.h"
#include "game/profile/mission_day.h"
#include "game/profile/missions.h"
#include "game/profile/reward_grant.h"
#include "game/shared/saturating.h"

namespace game {

void PlayDataSP::RunMissionDayChange() {
    if (game::RunMissionDayChange(data_, scene().clock.Now())) Save();
}

// Each collect is paid and saved before anything of it is shown, so a second tap or a close meanwhile neither pays
// twice nor loses the payment. The all-time count of green stars goes in the same save.
std::int32_t PlayDataSP::CollectObjective(StarList list, std::size_t index) {
    if (!ObjectiveReady(data_, list, index)) return 0;
    const StarListRules& rules = RulesOf(list);
    EntryToWrite(data_.*rules.states, index) = 1;
    const std::int32_t paid = rules.greenStars[index];
    data_.*rules.collectedGreenStars = SaturatingAdd(data_.*rules.collectedGreenStars, paid);
    MissionCounts counted;
    counted[AllTimeObjectives::GreenStars] = paid;
    AddMissionCounts(data_, counted);
    Save();
    return paid;
}

std::int32_t PlayDataSP::CollectAllTimeTier(std::size_t index) {
    if (!AllTimeReady(data_, index)) return 0;
    std::int32_t& tiers = EntryToWrite(data_.allTimeAchievementState, index);
    tiers = SaturatingAdd(tiers, 1);
    const std::int32_t paid = allTimeRewards[index];
    data_.coins = SaturatingAdd(data_.coins, paid);
    Save();
    return paid;
}

bool PlayDataSP::OpenChest(StarList list, std::size_t chest) {
    if (!ChestReady(data_, list, chest)) return false;
    const StarListRules& rules = RulesOf(list);
    EntryToWrite(data_.*rules.chestStates, chest) = 1;
    GrantReward(data_, rules.chests[chest], scene().clock.Now());
    Save();
    return true;
}

}  // namespace game
