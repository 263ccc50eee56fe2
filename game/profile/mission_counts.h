#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "game/profile/player_data.h"
#include "game/shared/mission_objectives.h"

namespace game {

// What one moment of play adds to the mission counters. Two all-time counters hold how far the player has got
// rather than a sum: they are set, when a win says where to.
struct MissionCounts {
    std::array<std::int32_t, kDailyObjectiveCount> daily{};
    std::array<std::int32_t, kWeeklyObjectiveCount> weekly{};
    std::array<std::int32_t, kAllTimeObjectiveCount> allTime{};
    std::optional<std::int32_t> levelReached;
    std::optional<std::int32_t> rankReached;

    std::int32_t& operator[](DailyObjectives o) { return daily[static_cast<std::size_t>(o)]; }
    std::int32_t& operator[](WeeklyObjectives o) { return weekly[static_cast<std::size_t>(o)]; }
    std::int32_t& operator[](AllTimeObjectives o) { return allTime[static_cast<std::size_t>(o)]; }
    friend bool operator==(const MissionCounts&, const MissionCounts&) = default;
};

// Sums stop at the type's limit. A list read shorter from a file grows to hold a counter that moves; one that
// does not move is left as it was.
void AddMissionCounts(PlayerData& data, const MissionCounts& counts);

}  // namespace game
