/*
 * Turns elapsed clock ticks into lives and ends or grants infinite-lives periods. The functions
 * change the record and report whether they did, so the caller knows when to save.
 */
#include "game/profile/lives_clock.h"

#include "engine/core/clock.h"

namespace game {

std::int64_t RefillTicksLeft(const PlayerData& data, std::int64_t now, const LivesClock& clock) {
    return data.lifeRefTime.ticks + clock.periodTicks - now;
}

std::int64_t InfiniteLifeTicksLeft(const PlayerData& data, std::int64_t now) {
    return data.infiniteLifeRefTime.ticks + std::int64_t{data.infiniteLifeDuration} * engine::kTicksPerMinute - now;
}

bool RefillFromClock(PlayerData& data, std::int64_t now, const LivesClock& clock) {
    bool changed = false;
    // Division drops the fraction towards zero, so a life comes only a full second past the
    // period's end: 0.5 s past gives 0, 1 s past gives -1. At full stock lifeRefTime stays put.
    while (data.lives < clock.maxLives && RefillTicksLeft(data, now, clock) / engine::kTicksPerSecond < 0) {
        data.lifeRefTime.ticks += clock.periodTicks;
        ++data.lives;
        changed = true;
    }
    return changed;
}

bool EndInfiniteLifeIfOver(PlayerData& data, std::int64_t now) {
    if (!data.infiniteLifeOn || InfiniteLifeTicksLeft(data, now) / engine::kTicksPerSecond > 0) return false;
    data.infiniteLifeOn = false;
    data.infiniteLifeRefTime = LocalDateTime(now);
    data.infiniteLifeDuration = 0;
    return true;
}

bool GrantInfiniteLife(PlayerData& data, std::int32_t minutes, std::int64_t now) {
    if (data.infiniteLifeOn) {
        // Rounds up a started minute: with 10.5 minutes left this is 11, so a grant of 11 is
        // refused and one of 12 restarts the period from now.
        const std::int64_t minutesLeft = InfiniteLifeTicksLeft(data, now) / engine::kTicksPerMinute + 1;
        if (minutesLeft >= minutes) return false;
    }
    data.infiniteLifeOn = true;
    data.infiniteLifeRefTime = LocalDateTime(now);
    data.infiniteLifeDuration = minutes;
    return true;
}

}  // namespace game
