#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/rules/level_data.h"

namespace game::level_rule {

struct Band {
    std::int32_t low = 0;
    std::int32_t high = 0;
    bool Holds(std::int32_t n) const { return n >= low && n <= high; }
};

struct Limits {
    std::int32_t min = 0;
    std::int32_t max = 0;
};

// The level design rule as the level README's tables write it.
struct DesignRule {
    std::map<std::int32_t, std::string> kindOfGoal;
    std::map<std::string, std::map<std::int32_t, std::array<Band, 3>>> bands;  // kind -> moves row -> by difficulty
    std::array<std::int32_t, 3> hardGoalsWhenSeveral{};                          // by difficulty
    Limits moves;
    Limits goals;
    Limits groupSize;
};

// Reads the README; on failure returns nothing and says why in error.
std::optional<DesignRule> ReadDesignRule(const std::filesystem::path& readme, std::string& error);

// The band of a goal at a move budget, interpolated between the rows around it; nothing outside the rows.
std::optional<Band> BandOf(const DesignRule& rule, Goal goal, std::int32_t moves, DifficultyLevel difficulty);

// One line per broken rule; empty for a record that follows the rule.
std::vector<std::string> RuleViolations(const DesignRule& rule, const LevelData& data);

}  // namespace game::level_rule
