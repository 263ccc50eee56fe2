#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/assets.h"
#include "game/shared/board_types.h"
#include "game/shared/level_types.h"

namespace game {

inline constexpr int kGoalCounterSlots = 4;   // goal counters in the top panel
inline constexpr int kMaxGoalsPerColor = 3;   // a blasted pawn carries three tokens
inline constexpr std::int32_t kLevelRecords = 151;  // levels 1 to 151 each have their own; later ones loop

// One level's record as shipped in the content: what to collect, in how many moves.
struct LevelData {
    std::vector<Goal> goals;
    std::vector<std::int32_t> goalSubUnits;  // smallest counted blast, for group goals; 0 for colour goals
    std::vector<std::int32_t> nbByGoal;
    DifficultyLevel difficulty = DifficultyLevel::Normal;
    std::int32_t nbMoves = 0;
    friend bool operator==(const LevelData&, const LevelData&) = default;
};

// True when blasted pawns of this colour count for the goal (group goals: blasts of this colour).
bool GoalAcceptsColor(Goal goal, PawnColor color);

// "Levels/Tuto_2/Tuto_1", "Levels/Intro/Intro_" + (L-1) for 2..61, "Levels/Loop/Loop_" + ((L-62) mod 90 + 1) from 62.
// A level below 1 is taken as 1, as KindOfLevel takes it.
std::string LevelDataPath(std::int32_t level);

// Rejects what the game could not play: wrong types, unknown goals, arrays of different lengths, no goal, more goals
// than counters or than tokens per colour, counts, group sizes of group goals or moves below 1.
engine::AssetResult<LevelData> ParseLevelData(const nlohmann::json& record);
engine::AssetResult<LevelData> LoadLevelData(const engine::Assets& assets, std::int32_t level);

// {"goals":[...],"goalSubUnits":[...],"nbByGoal":[...],"difficulty":n,"nbMoves":n}, the content's file format.
nlohmann::ordered_json LevelDataToJson(const LevelData& data);

}  // namespace game
