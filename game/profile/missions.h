#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/profile/player_data.h"
#include "game/shared/mission_objectives.h"
#include "game/shared/reward_types.h"

namespace game {

// The two lists whose objectives pay green stars towards five chests; the all-time list pays coins by tiers.
enum class StarList { Daily, Weekly };

inline constexpr std::size_t kChestCount = 5;
inline constexpr std::int32_t kGreenStarsPerChest = 20;
inline constexpr std::int32_t kAllTimeTierCoins = 25;
// The highest rank index: the ranks objective shows it as its last target.
inline constexpr std::int32_t kTopRankIndex = 14;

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
std::span<const std::int32_t> AllTimeSteps();

// Entries past the end of a saved array read as 0: a save file may hold shorter arrays.
std::int32_t Entry(const IntArray& array, std::size_t index);
// Grows the array to reach the entry.
std::int32_t& EntryToWrite(IntArray& array, std::size_t index);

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
