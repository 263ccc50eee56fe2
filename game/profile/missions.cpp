/*
 * Answers what the player has reached, collected and can collect in the mission lists, without
 * changing the profile. The daily and weekly lists share one set of functions: RulesOf picks a
 * StarListRules, whose member pointers lead to that list's fields in PlayerData. The all-time list
 * has no such rules and goes through its own functions, by tiers.
 */
#include "game/profile/missions.h"

namespace game {
namespace {

// Indexed by chest: entry 0 opens at 20 green stars, entry 4 at 100. A chest may hold several
// rewards.
const std::array<Reward, kChestCount> dailyChestReward{
    Reward{{RewardType::Coin, 20}},
    Reward{{RewardType::BoosterFlip, 1}},
    Reward{{RewardType::Coin, 50}},
    Reward{{RewardType::BoosterBomb, 1}},
    Reward{{RewardType::Coin, 100}, {RewardType::InfiniteHeart, 15}},
};
const std::array<Reward, kChestCount> weeklyChestReward{
    Reward{{RewardType::Coin, 50}},
    Reward{{RewardType::BoosterFlip, 2}, {RewardType::BoosterBomb, 2}},
    Reward{{RewardType::Coin, 100}},
    Reward{{RewardType::BoosterMono, 3}},
    Reward{{RewardType::Coin, 250}, {RewardType::InfiniteHeart, 30}},
};

// The initialisers follow the field order of StarListRules. The spans only point at their arrays,
// which must therefore live as long as the program, as these do.
const StarListRules kDaily{dailyAchievementsTarget,
                           dailyRewards,
                           dailyChestReward,
                           &PlayerData::dailyAchievementValue,
                           &PlayerData::dailyAchievementState,
                           &PlayerData::dailyRewardState,
                           &PlayerData::dailyGreenStars};
const StarListRules kWeekly{weeklyAchievementsTarget,
                            weeklyRewards,
                            weeklyChestReward,
                            &PlayerData::weeklyAchievementValue,
                            &PlayerData::weeklyAchievementState,
                            &PlayerData::weeklyRewardState,
                            &PlayerData::weeklyGreenStars};

}  // namespace

const StarListRules& RulesOf(StarList list) { return list == StarList::Daily ? kDaily : kWeekly; }

std::int32_t ObjectiveValue(const PlayerData& data, StarList list, std::size_t index) {
    return Entry(data.*RulesOf(list).values, index);
}

bool ObjectiveCollected(const PlayerData& data, StarList list, std::size_t index) {
    return Entry(data.*RulesOf(list).states, index) != 0;
}

bool ObjectiveReady(const PlayerData& data, StarList list, std::size_t index) {
    // Entry accepts an index beyond the saved array, but targets[index] is unchecked: the index
    // must be one of the list's objectives.
    return !ObjectiveCollected(data, list, index) &&
           ObjectiveValue(data, list, index) >= RulesOf(list).targets[index];
}

std::int32_t CollectedGreenStars(const PlayerData& data, StarList list) {
    return data.*RulesOf(list).collectedGreenStars;
}

bool ChestOpened(const PlayerData& data, StarList list, std::size_t chest) {
    return Entry(data.*RulesOf(list).chestStates, chest) != 0;
}

bool ChestReady(const PlayerData& data, StarList list, std::size_t chest) {
    // Compares the running total, not a price: at 45 stars chests 0 and 1 are ready (20 and 40),
    // chest 2 needs 60.
    return !ChestOpened(data, list, chest) && CollectedGreenStars(data, list) >= ChestGreenStars(chest);
}

bool AnythingReady(const PlayerData& data, StarList list) {
    for (std::size_t index = 0; index < RulesOf(list).targets.size(); ++index) {
        if (ObjectiveReady(data, list, index)) return true;
    }
    for (std::size_t chest = 0; chest < kChestCount; ++chest) {
        if (ChestReady(data, list, chest)) return true;
    }
    return false;
}

std::int64_t AllTimeTarget(const PlayerData& data, std::size_t index) {
    // Wide enough that no tier count of a saved file wraps the target round to a value already reached.
    return std::int64_t{allTimeAchievementsStep[index]} * (std::int64_t{Entry(data.allTimeAchievementState, index)} + 1);
}

bool AllTimeReady(const PlayerData& data, std::size_t index) {
    // Needs no collected flag, because a higher tier count raises the target. A value of 500 with
    // a step of 250 is ready at tier count 0 and again at 1, then waits for 750.
    return Entry(data.allTimeAchievementValue, index) >= AllTimeTarget(data, index);
}

bool AnyAllTimeReady(const PlayerData& data) {
    for (std::size_t index = 0; index < kAllTimeObjectiveCount; ++index) {
        if (AllTimeReady(data, index)) return true;
    }
    return false;
}

}  // namespace game
