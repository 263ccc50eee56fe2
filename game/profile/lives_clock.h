#pragma once

#include <cstdint>

#include "game/profile/player_data.h"

namespace game {

// How lives come back: one per period, up to a full stock.
struct LivesClock {
    std::int32_t maxLives = 0;
    std::int64_t periodTicks = 0;
};

// The ticks left of the running refill period; past its end when negative.
std::int64_t RefillTicksLeft(const PlayerData& data, std::int64_t now, const LivesClock& clock);
// The ticks left of the infinite-lives period; over when not above 0 in whole seconds.
std::int64_t InfiniteLifeTicksLeft(const PlayerData& data, std::int64_t now);

// One life per whole period elapsed since lifeRefTime, up to the full stock, lifeRefTime left on the boundary of
// the last period counted. A clock moved backwards only makes the wait longer. True when anything changed.
bool RefillFromClock(PlayerData& data, std::int64_t now, const LivesClock& clock);

// Switches off an infinite-lives period that is over; true when it did.
bool EndInfiniteLifeIfOver(PlayerData& data, std::int64_t now);

// A second grant does not lengthen a running period; whichever has longer to run is kept. True when anything
// changed.
bool GrantInfiniteLife(PlayerData& data, std::int32_t minutes, std::int64_t now);

}  // namespace game
