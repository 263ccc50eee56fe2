#pragma once

#include <cstdint>

#include "game/profile/player_data.h"

namespace game {

// Both reference times are local midnights and move by whole days of the local wall clock, so a mission day
// starts at local midnight, and a week on the weekday of the first start, whatever daylight saving does.
bool IsNewMissionDay(const PlayerData& data, std::int64_t now);

// At the first start of a new day: the daily lists start again with today's login counted, and the weekly ones
// too once seven days have passed, otherwise today counts as one more login of the week. Anything not collected
// before is lost. A clock moved back by less than a day changes nothing; a reference more than a day ahead is
// brought back to today's midnight, nothing paid and nothing taken. True when anything changed.
bool RunMissionDayChange(PlayerData& data, std::int64_t now);

}  // namespace game
