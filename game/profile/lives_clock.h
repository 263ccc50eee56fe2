#pragma once

#include <cstdint>

#include "game/profile/player_data.h"

namespace game {

struct LivesClock {
    std::int32_t maxLives = 0;
    std::int64_t periodTicks = 0;
};

// The ticks left of the running refill period; past its end when negative.
std::int64_t RefillTicksLeft(const PlayerData& data, std::int64_t now, const LivesClock& clock);
// The infinite-lives period is over once no whole second of it is left.
std::int64_t InfiniteLifeTicksLeft(const PlayerData& data, std::int64_t now);

// Counted on from the end of the last period paid, not from now, so a long absence pays every life it is owed and
// the next still comes on time. A clock moved back only makes the wait longer. True when anything changed.
bool RefillFromClock(PlayerData& data, std::int64_t now, const LivesClock& clock);

// Switches off an infinite-lives period that is over; true when it did.
bool EndInfiniteLifeIfOver(PlayerData& data, std::int64_t now);

// Periods never add up: whichever has longer to run is kept. True when anything changed.
bool GrantInfiniteLife(PlayerData& data, std::int32_t minutes, std::int64_t now);

}  // namespace game
