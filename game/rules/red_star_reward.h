#pragma once

#include <cstdint>
#include <vector>

#include "game/shared/level_types.h"

namespace game {

// What multiplies a won level's red stars, each shown by its own mark on the end panel.
enum class RedStarMark { SuperHard, Hard, FirstTry };

struct RedStarFactor {
    RedStarMark mark;
    std::int32_t factor;
};

// A won standard level's red stars: the base, the factors in the order the end panel applies them, and what they
// come to. Decided at the win, so the panel only counts what the win has already kept.
struct RedStarReward {
    std::int32_t base = 1;
    std::vector<RedStarFactor> factors;
    std::int32_t total = 1;
};

RedStarReward LevelRedStarReward(DifficultyLevel difficulty, bool firstTry);

}  // namespace game
