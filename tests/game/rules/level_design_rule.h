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

// What the bot's games of a record must come to, in percent of games won.
struct WinBands {
    Band greedy;
    Band random;
};

// The level design rule as the level README's tables write it.
struct DesignRule {
    std::map<std::int32_t, std::string> kindOfGoal;
    std::array<WinBands, 3> wins{};  // by difficulty
    Limits moves;
    Limits goals;
    Limits groupSize;
};

// Reads the README; on failure returns nothing and says why in error.
std::optional<DesignRule> ReadDesignRule(const std::filesystem::path& readme, std::string& error);

// One line per broken rule; empty for a record that follows the rule.
std::vector<std::string> RuleViolations(const DesignRule& rule, const LevelData& data);

}  // namespace game::level_rule
