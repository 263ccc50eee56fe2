/*
 * Prints one JSON line for each one-move layout: its cells, the taps it accepts and how many pawns
 * each tap reaches. LayoutsCommand loads the layouts in order and LayoutLine has the game's own
 * rules analyse each one. A layout that fails to load is reported and skipped, and the exit status
 * remembers it while the rest are still printed.
 */
#include "tools/layout_commands.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/platform/assets.h"
#include "game/rules/board_config.h"
#include "game/scene/scene_values.h"
#include "tools/flags.h"

namespace {

const CommandLine kLayouts{
    "layouts",
    "usage: turnstone-tool layouts [--content-dir DIR]   what the one move can do on each one-move layout\n"
    "       (DIR defaults to the source tree's content folder)\n"
    "\n"
    "One JSON object a line, layouts 1 to 100 in order:\n"
    "  {\"layout\":n,\"path\":\"1Shot/1Shot_nnn\",\"config\":[16 values],\n"
    "   \"taps\":[{\"row\":r,\"column\":c,\"reached\":pawns},...],\"reachingAll\":k}\n"
    "taps lists the cells whose tap is accepted, row after row, with the pawns each chain blasts;\n"
    "reachingAll counts those that blast all 16.\n",
    {},
    {"--content-dir"},
    false};

nlohmann::ordered_json LayoutLine(std::int32_t number, const std::string& path, const game::BoardConfig& layout) {
    const game::MoveThresholds thresholds = game::scene::kMoveThresholds;
    const game::LayoutTaps taps = game::AnalyseTaps(layout, game::kOneShotSize, thresholds);
    // Made an array explicitly, because a default JSON value is null: a layout with no accepted
    // tap prints [] here.
    nlohmann::ordered_json cells = nlohmann::ordered_json::array();
    for (const game::LayoutTap& tap : taps.accepted) {
        // A cell's x is its row and its y its column, the reverse of what the letters suggest.
        cells.push_back({{"row", tap.cell.x}, {"column", tap.cell.y}, {"reached", tap.reached}});
    }
    nlohmann::ordered_json line;
    line["layout"] = number;
    line["path"] = path;
    // The conversion gives an object, and only its "config" entry goes into the line.
    line["config"] = game::BoardConfigToJson(layout)["config"];
    line["taps"] = std::move(cells);
    line["reachingAll"] = taps.reachingAll;
    return line;
}

}  // namespace

int LayoutsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const ReadFlags read = ReadCommandLine(kLayouts, args, out, err);
    if (read.answered) return *read.answered;
    const engine::Assets assets(read.flags.ValueOr("--content-dir", TURNSTONE_SOURCE_DIR "/content"));
    int code = 0;
    for (std::int32_t number = 1; number <= game::kOneShotLayouts; ++number) {
        // Layout n is the one the n-th one-move bonus level plays, bonusLevel 2n - 1.
        const std::int32_t bonusLevel = 2 * number - 1;
        // The loader is asked by bonus level and not by layout number: layouts 1, 2 and 3 are 1, 3
        // and 5. The path printed below is built from the same number, so it names the layout that
        // was loaded.
        const engine::AssetResult<game::BoardConfig> layout = game::LoadBoardConfig1Shot(assets, bonusLevel);
        if (!layout) {
            err << "layouts: " << layout.error << "\n";
            code = 1;
            continue;
        }
        out << LayoutLine(number, game::OneShotLayoutPath(bonusLevel), *layout.value).dump() << "\n";
    }
    return code;
}
