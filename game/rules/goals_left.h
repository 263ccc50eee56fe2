#pragma once

#include <cstdint>
#include <vector>

#include "game/rules/level_data.h"

namespace game {

// The goals still to collect, as the level state counts them down.
struct GoalsLeft {
    std::vector<Goal> goals;
    std::vector<std::int32_t> goalSubUnits;
    std::vector<std::int32_t> nbByGoal;   // still to collect
    std::vector<std::int32_t> asked;      // the record's counts

    static GoalsLeft Of(const LevelData& data);
    bool Remaining() const;
    // The units a blast of `size` pawns of `color` takes from each goal, as the tokens count them.
    void Collect(std::int32_t color, std::int32_t size);
    // The share of the goals that blast would take, each goal weighed by what it asks.
    double ShareTaken(std::int32_t color, std::int32_t size) const;
};

}  // namespace game
