/*
 * Turns fixed layouts from JSON into pawns and back, and counts what a single tap can do on them.
 * A bonus level becomes an asset path, the loaded JSON goes through ParseBoardConfig, and the
 * cells are then held to the first colour pair. Errors travel back as text in the result.
 * AnalyseTaps plays every cell through BoardRules, using the same move rule as the game board.
 */
#include "game/rules/board_config.h"

#include <cstdio>
#include <optional>
#include <utility>

namespace game {
namespace {

constexpr std::int32_t kLastColor = static_cast<std::int32_t>(PawnColor::Orange);
constexpr const char* kColorNames[] = {"black", "white", "blue", "orange"};

// A layout value is its cell's PawnColor.
std::optional<std::int32_t> ColorValue(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        // Compared at full width before narrowing: 4294967296 cast to 32 bits first would turn
        // into 0 and pass as black.
        if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(kLastColor)) return std::nullopt;
        return static_cast<std::int32_t>(value.get<std::uint64_t>());
    }
    if (!value.is_number_integer()) return std::nullopt;
    const auto v = value.get<std::int64_t>();
    if (v < 0 || v > kLastColor) return std::nullopt;
    return static_cast<std::int32_t>(v);
}

// Index 6 on a side of 4 reads as row 1, column 2.
std::string CellName(std::size_t index, std::int32_t size) {
    return "\"config\"[" + std::to_string(index) + "] (row " + std::to_string(index / size) + ", column " +
           std::to_string(index % size) + ")";
}

}  // namespace

std::string OneShotLayoutPath(std::int32_t bonusLevel) {
    // Levels 2 and 3 both give number 2, 199 gives 100 and 200 starts again at 1. The number stays
    // within 1 to 100, so three digits and the terminator fit in the buffer.
    const std::int32_t number = (bonusLevel < 1 ? 0 : bonusLevel / 2) % kOneShotLayouts + 1;
    char digits[4];
    std::snprintf(digits, sizeof digits, "%03d", static_cast<int>(number));
    return std::string("1Shot/1Shot_") + digits;
}

engine::AssetResult<BoardConfig> ParseBoardConfig(const nlohmann::json& record, std::int32_t size) {
    if (size < 1) return {std::nullopt, "a layout's side is at least 1, not " + std::to_string(size)};
    if (!record.is_object()) return {std::nullopt, "a layout record is a JSON object, not " + record.dump()};
    for (const auto& [key, value] : record.items()) {
        if (key != "config") return {std::nullopt, "layout record has an unknown field \"" + key + "\""};
    }
    if (!record.contains("config")) return {std::nullopt, "layout record has no \"config\""};
    const nlohmann::json& values = record.at("config");
    if (!values.is_array()) return {std::nullopt, "layout record: \"config\" is " + values.dump() + ", not an array"};
    // Widened before multiplying: a side of 50000 gives 2500000000, beyond a signed 32-bit
    // integer.
    const std::size_t cells = static_cast<std::size_t>(size) * static_cast<std::size_t>(size);
    if (values.size() != cells) {
        return {std::nullopt, "layout record: \"config\" has " + std::to_string(values.size()) + " entries, a " +
                                  std::to_string(size) + " x " + std::to_string(size) + " layout has " +
                                  std::to_string(cells)};
    }
    BoardConfig layout;
    layout.config.reserve(cells);
    for (std::size_t i = 0; i < cells; ++i) {
        const std::optional<std::int32_t> color = ColorValue(values[i]);
        if (!color) {
            return {std::nullopt, "layout record: " + CellName(i, size) + " is " + values[i].dump() +
                                      ", not a pawn colour (0 black, 1 white, 2 blue, 3 orange)"};
        }
        layout.config.push_back(PawnState::OfColor(*color));
    }
    return {std::move(layout), {}};
}

engine::AssetResult<BoardConfig> LoadBoardConfig1Shot(const engine::Assets& assets, std::int32_t bonusLevel) {
    const std::string path = OneShotLayoutPath(bonusLevel);
    engine::AssetResult<nlohmann::json> json = assets.LoadJson(path);
    if (!json) return {std::nullopt, std::move(json.error)};
    engine::AssetResult<BoardConfig> layout = ParseBoardConfig(*json.value, kOneShotSize);
    if (layout) {
        for (std::size_t i = 0; i < layout.value->config.size(); ++i) {
            const PawnState cell = layout.value->config[i];
            // An x of 0 is the pair of black and white, so any other x is a refused colour.
            if (cell.x == 0) continue;
            const auto color = static_cast<std::int32_t>(cell.Color());
            layout = {std::nullopt, "layout record: " + CellName(i, kOneShotSize) + " is " + std::to_string(color) +
                                        " (" + kColorNames[color] +
                                        "), but a one-move layout holds black (0) and white (1) only"};
            // layout no longer holds a value here, so the loop condition must not be evaluated
            // again.
            break;
        }
    }
    // Adds the file to errors about the record; a failure of LoadJson has already returned above
    // with its own text.
    if (!layout) layout.error = assets.FileOf(path).string() + ": " + layout.error;
    return layout;
}

nlohmann::ordered_json BoardConfigToJson(const BoardConfig& layout) {
    nlohmann::ordered_json values = nlohmann::ordered_json::array();
    for (PawnState cell : layout.config) values.push_back(static_cast<std::int32_t>(cell.Color()));
    nlohmann::ordered_json out;
    out["config"] = std::move(values);
    return out;
}

LayoutTaps AnalyseTaps(const BoardConfig& layout, std::int32_t size, const MoveThresholds& thresholds) {
    BoardRules rules;
    rules.thresholds = thresholds;
    LayoutTaps taps;
    for (std::int32_t row = 0; row < size; ++row) {
        for (std::int32_t column = 0; column < size; ++column) {
            // An accepted move leaves pawns flipped, so the board is rebuilt for each tap.
            rules.ResizeBoard(size, size, 2);
            for (std::int32_t r = 0; r < size; ++r) {
                // layout.config must hold at least size * size entries, which ParseBoardConfig
                // ensures for the size it was given.
                for (std::int32_t c = 0; c < size; ++c) rules.boardState[r][c] = layout.config[r * size + c];
            }
            const MoveResult move = rules.Solve({row, column});
            if (!move.accepted) continue;
            const std::int32_t reached = move.group.Size();
            taps.accepted.push_back({{row, column}, reached});
            if (reached == size * size) ++taps.reachingAll;
        }
    }
    return taps;
}

}  // namespace game
