/*
 * Clears each lock whose red star threshold the profile has reached; a count equal to the
 * threshold is enough.
 */
#include "game/profile/unlocks.h"

namespace game {

void ApplyRedStarUnlocks(PlayerData& data, const RedStarUnlocks& unlocks) {
    std::vector<bool>& boostersLocked = *data.boostersLocked;
    // Stops at the end of the shorter list.
    for (std::size_t i = 0; i < unlocks.boosters.size() && i < boostersLocked.size(); ++i) {
        if (data.redStars >= unlocks.boosters[i]) boostersLocked[i] = false;
    }
    if (data.redStars >= unlocks.ranking) data.rankingLocked = false;
    if (data.redStars >= unlocks.missions) data.achievementsLocked = false;
}

}  // namespace game
