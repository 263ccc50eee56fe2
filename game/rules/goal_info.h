#pragma once

#include <array>

#include "game/shared/level_types.h"
#include "game/shared/phrase.h"

namespace game {

// What each goal asks for, by Goal value. The texts say "10+" whatever the level's group size.
inline constexpr std::array<Phrase, 14> kGoalInfo = {
    // TRANSLATORS: the message shown when a goal counter is tapped; one line of about 40 characters.
    TrIn("goal", "Blast black stones"),
    TrIn("goal", "Blast white stones"),
    TrIn("goal", "Blast blue stones"),
    TrIn("goal", "Blast orange stones"),
    TrIn("goal", "Blast black or white stones"),
    TrIn("goal", "Blast blue or orange stones"),
    TrIn("goal", "Blast stones of any color"),
    TrIn("goal", "Blast groups of 10+ black stones"),
    TrIn("goal", "Blast groups of 10+ white stones"),
    TrIn("goal", "Blast groups of 10+ blue stones"),
    TrIn("goal", "Blast groups of 10+ orange stones"),
    TrIn("goal", "Blast groups of 10+ black or white stones"),
    TrIn("goal", "Blast groups of 10+ blue or orange stones"),
    TrIn("goal", "Blast groups of 10+ stones"),
};

inline Phrase GoalInfo(Goal goal) { return kGoalInfo[static_cast<std::size_t>(goal)]; }

}  // namespace game
