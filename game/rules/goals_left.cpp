/*
 * Counts a level's goals down as blasts land and weighs what a blast would bring. UnitsSent turns
 * one blast into units for one goal; Collect subtracts them, while ShareTaken changes nothing, so
 * its answer depends on what earlier Collect calls left.
 */
#include "game/rules/goals_left.h"

#include <algorithm>

namespace game {
namespace {

// What one blast sends a goal: a token per pawn for a colour goal, one for a big enough group.
std::int32_t UnitsSent(Goal goal, std::int32_t subUnits, std::int32_t color, std::int32_t size) {
    if (!GoalAcceptsColor(goal, static_cast<PawnColor>(color))) return 0;
    if (goal < Goal::GroupBlack) return size;
    return size >= subUnits ? 1 : 0;
}

}  // namespace

GoalsLeft GoalsLeft::Of(const LevelData& data) {
    return {data.goals, data.goalSubUnits, data.nbByGoal, data.nbByGoal};
}

bool GoalsLeft::Remaining() const {
    return std::any_of(nbByGoal.begin(), nbByGoal.end(), [](std::int32_t left) { return left > 0; });
}

void GoalsLeft::Collect(std::int32_t color, std::int32_t size) {
    for (std::size_t j = 0; j < goals.size(); ++j) {
        if (nbByGoal[j] <= 0) continue;
        nbByGoal[j] = std::max(0, nbByGoal[j] - UnitsSent(goals[j], goalSubUnits[j], color, size));
    }
}

double GoalsLeft::ShareTaken(std::int32_t color, std::int32_t size) const {
    double share = 0;
    for (std::size_t j = 0; j < goals.size(); ++j) {
        if (nbByGoal[j] <= 0) continue;
        // Capped at what is left: with 20 asked and 5 left, 8 matching pawns add 5 / 20 = 0.25.
        // Several goals can add up to more than 1.
        const std::int32_t units = std::min(nbByGoal[j], UnitsSent(goals[j], goalSubUnits[j], color, size));
        share += static_cast<double>(units) / asked[j];
    }
    return share;
}

}  // namespace game
