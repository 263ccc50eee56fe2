#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/assets.h"
#include "game/rules/board_rules.h"
#include "game/shared/board_types.h"

namespace game {

// The one-move bonus board: 4 x 4, black and white only.
inline constexpr std::int32_t kOneShotSize = 4;
inline constexpr std::int32_t kOneShotLayouts = 100;

// A fixed layout: size x size PawnState values, row-major (cell (r, c) is entry r * size + c).
struct BoardConfig {
    std::vector<PawnState> config;
    friend bool operator==(const BoardConfig&, const BoardConfig&) = default;
};

// "1Shot/1Shot_" + n in three digits, n = (bonusLevel / 2) mod 100 + 1. A bonusLevel below 1 is taken as 1, the
// profile's first bonus level.
std::string OneShotLayoutPath(std::int32_t bonusLevel);

// {"config":[size * size numbers]}, each a PawnColor (0 black, 1 white, 2 blue, 3 orange).
engine::AssetResult<BoardConfig> ParseBoardConfig(const nlohmann::json& record, std::int32_t size);
// The bonus level's layout; besides the record's own checks it must hold black and white pawns only.
engine::AssetResult<BoardConfig> LoadBoardConfig1Shot(const engine::Assets& assets, std::int32_t bonusLevel);

// The record as the content stores it, the inverse of ParseBoardConfig.
nlohmann::ordered_json BoardConfigToJson(const BoardConfig& layout);

// A tap the move rule accepts, and how many pawns its chain blasts.
struct LayoutTap {
    CellPos cell;
    std::int32_t reached = 0;
    friend bool operator==(const LayoutTap&, const LayoutTap&) = default;
};

// What the one move can do on a layout: a one-move layout's difficulty is how few of its taps take every pawn.
struct LayoutTaps {
    std::vector<LayoutTap> accepted;  // row after row
    std::int32_t reachingAll = 0;
};

// Each cell of a square layout of size x size entries tapped on a fresh copy of it.
LayoutTaps AnalyseTaps(const BoardConfig& layout, std::int32_t size, const MoveThresholds& thresholds);

}  // namespace game
