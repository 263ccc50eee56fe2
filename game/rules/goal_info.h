#pragma once

#include <array>

#include "game/shared/level_types.h"

namespace game {

// What each goal asks for, by Goal value. The texts say "10+" whatever the level's group size.
inline constexpr std::array<const char*, 14> kGoalInfo = {
    "Blast black stones",
    "Blast white stones",
    "Blast blue stones",
    "Blast orange stones",
    "Blast black or white stones",
    "Blast blue or orange stones",
    "Blast stones of any color",
    "Blast groups of 10+ black stones",
    "Blast groups of 10+ white stones",
    "Blast groups of 10+ blue stones",
    "Blast groups of 10+ orange stones",
    "Blast groups of 10+ black or white stones",
    "Blast groups of 10+ blue or orange stones",
    "Blast groups of 10+ stones",
};

inline const char* GoalInfo(Goal goal) { return kGoalInfo[static_cast<std::size_t>(goal)]; }

}  // namespace game
