/*
 * Adds one moment's mission counts to the three counter lists of the profile, then overwrites the
 * two all-time counters that record progress instead of a sum.
 */
#include "game/profile/mission_counts.h"

#include "game/profile/int_array.h"
#include "game/shared/saturating.h"

namespace game {
namespace {

template <std::size_t N>
void AddAll(IntArray& list, const std::array<std::int32_t, N>& counts) {
    for (std::size_t i = 0; i < N; ++i) {
        // With a list of 2 entries, counts[4] = 3 grows it to 5, the last reading 3.
        if (counts[i] != 0) EntryToWrite(list, i) = SaturatingAdd(Entry(list, i), counts[i]);
    }
}

}  // namespace

void AddMissionCounts(PlayerData& data, const MissionCounts& counts) {
    AddAll(data.dailyAchievementValue, counts.daily);
    AddAll(data.weeklyAchievementValue, counts.weekly);
    IntArray& allTime = data.allTimeAchievementValue;
    AddAll(allTime, counts.allTime);
    constexpr auto kLevelReached = static_cast<std::size_t>(AllTimeObjectives::LevelReached);
    constexpr auto kRankReached = static_cast<std::size_t>(AllTimeObjectives::RankReached);
    // Set after the sums, so the reached level replaces whatever AddAll put there.
    if (counts.levelReached) EntryToWrite(allTime, kLevelReached) = *counts.levelReached;
    if (counts.rankReached) EntryToWrite(allTime, kRankReached) = *counts.rankReached;
}

}  // namespace game
