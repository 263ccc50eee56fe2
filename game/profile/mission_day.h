#pragma once

#include <cstdint>

#include "game/profile/player_data.h"

namespace game {

// Counted in whole days of the local wall clock, so daylight saving never moves a mission day off midnight.
bool IsNewMissionDay(const PlayerData& data, std::int64_t now);

// Safe to run at every menu set-up: only the first run of a new day starts lists again, and what they held is gone
// with their day. A clock moved back by a day or less changes nothing; a reference left more than a day ahead by a
// clock once set forward comes back to today's midnight, nothing paid and nothing taken. True when anything
// changed.
bool RunMissionDayChange(PlayerData& data, std::int64_t now);

}  // namespace game
