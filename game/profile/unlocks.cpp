#include "game/profile/unlocks.h"

namespace game {

void ApplyRedStarUnlocks(PlayerData& data) {
    std::vector<bool>& boostersLocked = *data.boostersLocked;
    for (std::size_t i = 0; i < kBoosterUnlockRedStars.size() && i < boostersLocked.size(); ++i) {
        if (data.redStars >= kBoosterUnlockRedStars[i]) boostersLocked[i] = false;
    }
    if (data.redStars >= kRankingUnlockRedStars) data.rankingLocked = false;
    if (data.redStars >= kMissionsUnlockRedStars) data.achievementsLocked = false;
}

}  // namespace game
