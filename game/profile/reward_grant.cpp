/*
 * Pays a reward into the profile one unit at a time, so two coin units in one reward add up. Coins
 * and boosters go through SaturatingAdd, while infinite life is handed to GrantInfiniteLife, the
 * one grant here that needs the current time.
 */
#include "game/profile/reward_grant.h"

#include "game/profile/int_array.h"
#include "game/profile/lives_clock.h"
#include "game/shared/level_types.h"
#include "game/shared/saturating.h"

namespace game {
namespace {

// A file may hold a shorter stock array: it grows to take the booster granted.
void AddBoosters(PlayerData& data, BoosterIndex booster, std::int32_t count) {
    // The sum is written through this reference, so the entry in the profile itself changes.
    std::int32_t& stock = EntryToWrite(data.boosters, static_cast<std::size_t>(booster));
    stock = SaturatingAdd(stock, count);
}

}  // namespace

void GrantReward(PlayerData& data, const Reward& reward, std::int64_t now) {
    for (const RewardUnit& unit : reward) {
        switch (unit.type) {
            case RewardType::Coin: data.coins = SaturatingAdd(data.coins, unit.count); break;
            case RewardType::Heart: break;
            case RewardType::InfiniteHeart: GrantInfiniteLife(data, unit.count, now); break;
            case RewardType::BoosterFlip: AddBoosters(data, BoosterIndex::Flip, unit.count); break;
            case RewardType::BoosterBomb: AddBoosters(data, BoosterIndex::Bomb, unit.count); break;
            case RewardType::BoosterMono: AddBoosters(data, BoosterIndex::Reverse, unit.count); break;
        }
    }
}

}  // namespace game
