#pragma once

#include <cstdint>
#include <vector>

namespace game {

enum class RewardType : std::int32_t {
    Coin = 0,
    Heart = 1,
    InfiniteHeart = 2,
    BoosterFlip = 3,
    BoosterBomb = 4,
    BoosterMono = 5,
};

// Coins, boosters, or minutes of infinite lives.
struct RewardUnit {
    RewardType type = RewardType::Coin;
    std::int32_t count = 0;
    friend constexpr bool operator==(RewardUnit, RewardUnit) = default;
};

using Reward = std::vector<RewardUnit>;

}  // namespace game
