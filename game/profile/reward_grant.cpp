#include "game/profile/reward_grant.h"

#include "game/profile/lives_clock.h"
#include "game/shared/saturating.h"

namespace game {
namespace {

// A file may hold a shorter stock array: it grows to take the booster granted.
void AddBoosters(PlayerData& data, std::size_t booster, std::int32_t count) {
    std::vector<std::int32_t>& stock = *data.boosters;
    if (stock.size() <= booster) stock.resize(booster + 1, 0);
    stock[booster] = SaturatingAdd(stock[booster], count);
}

}  // namespace

void GrantReward(PlayerData& data, const Reward& reward, std::int64_t now) {
    for (const RewardUnit& unit : reward) {
        switch (unit.type) {
            case RewardType::Coin: data.coins = SaturatingAdd(data.coins, unit.count); break;
            case RewardType::Heart: break;
            case RewardType::InfiniteHeart: GrantInfiniteLife(data, unit.count, now); break;
            case RewardType::BoosterFlip: AddBoosters(data, 0, unit.count); break;
            case RewardType::BoosterBomb: AddBoosters(data, 1, unit.count); break;
            case RewardType::BoosterMono: AddBoosters(data, 2, unit.count); break;
        }
    }
}

}  // namespace game
