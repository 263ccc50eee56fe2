#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/profile/int_array.h"
#include "game/profile/player_data.h"
#include "game/shared/mission_objectives.h"
#include "game/shared/reward_types.h"

namespace game {

// The two lists whose objectives pay green stars towards five chests; the all-time list pays coins by tiers.
enum class StarList { Daily, Weekly };

inline constexpr std::size_t kChestCount = 5;
inline constexpr std::int32_t kGreenStarsPerChest = 20;

// By objective, in the order of the enums: what each objective asks and what it pays.
inline constexpr std::array<std::int32_t, kDailyObjectiveCount> dailyAchievementsTarget{1, 15, 5, 1, 500, 100, 1, 1, 1};
inline constexpr std::array<std::int32_t, kDailyObjectiveCount> dailyRewards{10, 20, 20, 10, 20, 20, 10, 10, 10};
inline constexpr std::array<std::int32_t, kWeeklyObjectiveCount> weeklyAchievementsTarget{5, 100, 5000, 500, 1000, 20};
inline constexpr std::array<std::int32_t, kWeeklyObjectiveCount> weeklyRewards{20, 20, 20, 20, 20, 20};
// An all-time objective's tiers come a step apart, each paying its coins.
inline constexpr std::array<std::int32_t, kAllTimeObjectiveCount> allTimeAchievementsStep{
    750, 250, 200, 15, 75, 1, 1250, 20, 10, 15000, 200, 15, 40};
inline constexpr std::array<std::int32_t, kAllTimeObjectiveCount> allTimeRewards{25, 25, 25, 25, 25, 25, 25,
                                                                                25, 25, 25, 25, 25, 25};

// A star list's objectives and chests, and where the profile keeps that list.
struct StarListRules {
    std::span<const std::int32_t> targets;
    std::span<const std::int32_t> greenStars;
    std::span<const Reward> chests;
    IntArray PlayerData::*values;
    IntArray PlayerData::*states;
    IntArray PlayerData::*chestStates;
    std::int32_t PlayerData::*collectedGreenStars;
};

const StarListRules& RulesOf(StarList list);

constexpr std::int32_t ChestGreenStars(std::size_t chest) {
    return kGreenStarsPerChest * static_cast<std::int32_t>(chest + 1);
}

std::int32_t ObjectiveValue(const PlayerData& data, StarList list, std::size_t index);
bool ObjectiveCollected(const PlayerData& data, StarList list, std::size_t index);
// Reached and not collected yet.
bool ObjectiveReady(const PlayerData& data, StarList list, std::size_t index);
std::int32_t CollectedGreenStars(const PlayerData& data, StarList list);
bool ChestOpened(const PlayerData& data, StarList list, std::size_t chest);
// Closed, with the list's green stars enough to open it.
bool ChestReady(const PlayerData& data, StarList list, std::size_t chest);
// Some objective or chest of the list waits to be collected.
bool AnythingReady(const PlayerData& data, StarList list);

// The value at which the objective's next tier is collected: one step more per tier collected.
std::int64_t AllTimeTarget(const PlayerData& data, std::size_t index);
bool AllTimeReady(const PlayerData& data, std::size_t index);
bool AnyAllTimeReady(const PlayerData& data);

}  // namespace game
