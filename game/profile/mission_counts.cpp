#include "game/profile/mission_counts.h"

#include <vector>

#include "game/shared/saturating.h"

namespace game {
namespace {

std::int32_t& Entry(std::vector<std::int32_t>& list, std::size_t index) {
    if (list.size() <= index) list.resize(index + 1, 0);
    return list[index];
}

template <std::size_t N>
void AddAll(std::vector<std::int32_t>& list, const std::array<std::int32_t, N>& counts) {
    for (std::size_t i = 0; i < N; ++i) {
        if (counts[i] != 0) Entry(list, i) = SaturatingAdd(Entry(list, i), counts[i]);
    }
}

}  // namespace

void AddMissionCounts(PlayerData& data, const MissionCounts& counts) {
    AddAll(*data.dailyAchievementValue, counts.daily);
    AddAll(*data.weeklyAchievementValue, counts.weekly);
    std::vector<std::int32_t>& allTime = *data.allTimeAchievementValue;
    AddAll(allTime, counts.allTime);
    constexpr auto kLevelReached = static_cast<std::size_t>(AllTimeObjectives::LevelReached);
    constexpr auto kRankReached = static_cast<std::size_t>(AllTimeObjectives::RankReached);
    if (counts.levelReached) Entry(allTime, kLevelReached) = *counts.levelReached;
    if (counts.rankReached) Entry(allTime, kRankReached) = *counts.rankReached;
}

}  // namespace game
